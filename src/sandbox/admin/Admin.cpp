/*
 * Lets the bearer of the admin token change one player's documents through POST requests that
 * carry a multipart form. AddCheat wraps each cheat in the same handler: it checks the token,
 * reads the form, finds the player, runs the cheat, then stamps the account and pushes the
 * balances. A cheat therefore only has to check its own fields and change the documents. Refusals
 * are thrown, so a failed step ends the request before the later ones run.
 */
#include "sandbox/account/Account.h"
#include "sandbox/account/GameContent.h"
#include "sandbox/core/Feature.h"
#include "sandbox/research/Research.h"

#include <charconv>

namespace Trelk::Sandbox {
namespace {

constexpr std::string_view AdminRoot = "/admin/api/v1/";

/// The named sections of a multipart form, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

std::string_view Between(std::string_view text, std::string_view before, std::string_view after) {
    const auto start = text.find(before);
    if (start == std::string_view::npos) {
        return {};
    }
    text.remove_prefix(start + before.size());
    // Without a closing mark find gives npos, and substr then takes all the rest.
    return text.substr(0, text.find(after));
}

Form ReadForm(const HttpRequest& request) {
    const std::string type = request.Header("content-type");
    const auto marker = type.find("boundary=");
    Require(type.starts_with("multipart/form-data") && marker != std::string::npos, "A multipart form is expected");
    // The 9 is the length of "boundary=". In the body two dashes stand before the boundary:
    // boundary=abc is looked for as --abc.
    const std::string delimiter = "--" + type.substr(marker + 9);
    Form form;
    std::string_view rest = request.Body;
    for (auto start = rest.find(delimiter); start != std::string_view::npos; start = rest.find(delimiter)) {
        rest.remove_prefix(start + delimiter.size());
        // Two dashes right after a delimiter mark the form's end; what follows them is ignored.
        if (rest.starts_with("--")) {
            return form;
        }
        const auto headersEnd = rest.find("\r\n\r\n");
        const auto next = rest.find(delimiter);
        // The blank line must come before the next delimiter, or it would belong to a later
        // section and the lengths below would be wrong.
        Require(headersEnd != std::string_view::npos && next != std::string_view::npos && headersEnd < next,
                "The form is cut short");
        const std::string_view headers = rest.substr(0, headersEnd);
        std::string_view content = rest.substr(headersEnd + 4, next - headersEnd - 4);
        // The line break before a delimiter belongs to the delimiter. Only one is cut, so a value
        // that ends in its own line break keeps it.
        if (content.ends_with("\r\n")) {
            content.remove_suffix(2);
        }
        form.emplace_back(std::string(Between(headers, "name=\"", "\"")), std::string(content));
    }
    // Reached only when the body holds no delimiter at all, since a section with no delimiter
    // after it is refused above.
    throw Refusal("The form has no end");
}

std::string FieldOf(const Form& form, std::string_view name) {
    const auto found = std::ranges::find(form, name, &Form::value_type::first);
    Require(found != form.end(), "The form has no \"{}\"", name);
    return found->second;
}

template <class Number>
Number NumberOf(const Form& form, std::string_view name) {
    const std::string text = FieldOf(form, name);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // reads as 12 and is still refused. A value too large for Number sets the error.
    Require(!text.empty() && error == std::errc() && end == text.data() + text.size(), "\"{}\" is no number: {}", name,
            text);
    return value;
}

/// Compares without stopping at the first difference, so that the time taken tells nothing of the token.
bool SameSecret(std::string_view given, std::string_view held) {
    // The lengths are compared here because the index wraps below: "abab" given for "ab" matches
    // at every character and fails only by this 1.
    unsigned char difference = given.size() == held.size() ? 0 : 1;
    for (std::size_t index = 0; index < given.size(); ++index) {
        difference |= static_cast<unsigned char>(given[index] ^ held[index % std::max<std::size_t>(held.size(), 1)]);
    }
    // An empty held token matches nothing, not even an empty given one.
    return difference == 0 && !held.empty();
}

/// A cheat changes one player's documents, as the form's "user-id" names them, for the bearer of the admin token.
using Cheat = void (*)(const Context& player, const Form& form);

void AddCheat(Registry& registry, std::string_view path, Cheat cheat) {
    const auto handle = [cheat](const Context& context, const HttpRequest& request) {
        constexpr std::string_view Bearer = "Bearer ";
        const std::string authorization = request.Header("authorization");
        if (!authorization.starts_with(Bearer) ||
            !SameSecret(std::string_view(authorization).substr(Bearer.size()), context.AdminToken())) {
            throw Refusal("The admin token is not valid", 401, "UNAUTHENTICATED");
        }
        const Form form = ReadForm(request);
        const Context player = context.As(FieldOf(form, "user-id"));
        Require(player.HasAccount(), "There is no player {}", player.Uid());
        cheat(player, form);
        // Newer than anything the client holds, so that its next fetch takes it.
        auto& account = player.Own<Account>();
        account.UpdatedAt = std::max(account.UpdatedAt, player.Now());
        PushBalances(player);
        return JsonResponse(Json::Object({{"ok", true}}));
    };
    // Public to the registry because the handler checks the admin token itself.
    registry.Route("POST", std::string(AdminRoot) + std::string(path), handle, Access::Public);
}

void SetPower(const Context& player, const Form& form) {
    const auto power = NumberOf<float>(form, "power");
    // from_chars accepts "inf", which would pass the second test alone.
    Require(std::isfinite(power) && power >= 0, "{} is no power", power);
    player.Own<Account>().Charge.Power = power;
}

void SetToLevelThreshold(const Context& player, const Form& form) {
    const auto level = NumberOf<int>(form, "level");
    const auto& thresholds = player.Config<GameContent>().LevelPoints;
    Require(level >= 0 && level < static_cast<int>(thresholds.size()), "There is no level {}", level);
    auto& account = player.Own<Account>();
    // Only the difference is passed on: with a threshold of 500, a player at 320 gets 180 and one
    // at 700 gets -200.
    GainExperience(player, thresholds.at(level) - account.ExperiencePoints);
}

void AddAllResources(const Context& player, const Form& form) {
    const auto amount = NumberOf<int>(form, "all-resources-amount");
    Require(amount >= 0, "{} is no amount", amount);
    for (const auto& kind : player.Config<ResourceContent>().Resources) {
        Credit(player, {kind.Symbol, static_cast<double>(amount)});
    }
}

void AddExperience(const Context& player, const Form& form) {
    const auto points = NumberOf<int>(form, "experience");
    Require(points >= 0, "{} is no experience", points);
    GainExperience(player, points);
}

void AddSkillPoints(const Context& player, const Form& form) {
    const auto points = NumberOf<int>(form, "skill-points");
    Require(points >= 0, "{} are no skill points", points);
    player.Own<Account>().SkillPoints += points;
}

// The form is unused: AddCheat has already read the player from it.
void FinishResearch(const Context& player, const Form&) {
    FinishRunningResearch(player);
}

void Install(Registry& registry) {
    AddCheat(registry, "account/set-power", SetPower);
    AddCheat(registry, "account/set-to-level-threshold", SetToLevelThreshold);
    AddCheat(registry, "account/add-all-resources", AddAllResources);
    AddCheat(registry, "account/add-experience", AddExperience);
    AddCheat(registry, "account/add-skill-points", AddSkillPoints);
    AddCheat(registry, "research/finish-research", FinishResearch);
}

const Feature Admin(Install);

} // namespace
} // namespace Trelk::Sandbox

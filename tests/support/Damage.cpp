/*
 * Turns a JSON text into a broken one. The text is parsed into a tree, one value in it is picked
 * at random and replaced or robbed of a member, and the tree is written out again; a text that
 * does not parse is cut short instead. One generator drives the choices under one mutex, so the
 * same seed and the same sequence of calls give the same damage.
 */
#include "support/Damage.h"

#include "platform/json/Json.h"

namespace Trelk::Testing {
namespace {

/// Every value of the document, the document itself included.
void Collect(Json& value, std::vector<Json*>& values) {
    // The pointers lead into the caller's tree, so they hold only until that tree is changed.
    values.push_back(&value);
    if (value.IsArray()) {
        for (auto& item : value.Items()) {
            Collect(item, values);
        }
    } else if (value.IsObject()) {
        for (auto& member : value.Members()) {
            Collect(member.Value, values);
        }
    }
}

// Draws from the generator it is given, so the caller must hold the lock that guards it.
Json Replacement(std::mt19937& random) {
    static const std::vector<std::string> replacements{"null",
                                                       "\"\"",
                                                       "\"a damaged text\"",
                                                       "true",
                                                       "[]",
                                                       "{}",
                                                       "-1",
                                                       "0",
                                                       "0.5",
                                                       "1e308",
                                                       "-1e308",
                                                       "9223372036854775807",
                                                       "-9223372036854775808",
                                                       "18446744073709551616",
                                                       "1e400",
                                                       "[null]",
                                                       "{\"\": null}"};
    return Json::Parse(replacements[std::uniform_int_distribution<size_t>(0, replacements.size() - 1)(random)]);
}

} // namespace

std::string Damager::operator()(const std::string& text) {
    {
        // The lock ends with this block because Always takes the same mutex, which is not
        // recursive.
        const std::scoped_lock lock(_mutex);
        // The draw lies in [0, 1), so a share of 1 damages all texts and 0 none. With 0.25, a draw
        // of 0.1 goes on to damage and 0.25 returns the text as it is.
        if (std::uniform_real_distribution(0.0, 1.0)(_random) >= _share) {
            return text;
        }
    }
    return Always(text);
}

std::string Damager::Always(const std::string& text) {
    const std::scoped_lock lock(_mutex);
    ++_count;
    auto document = Json::TryParse(text);
    const int way = std::uniform_int_distribution(0, 5)(_random);
    // Way 0 cuts the text even when it parses.
    if (!document || way == 0 || text.empty()) {
        return text.substr(0, std::uniform_int_distribution<size_t>(0, text.size())(_random));
    }
    std::vector<Json*> values;
    Collect(*document, values);
    // The list holds at least the document itself, so the upper bound cannot wrap below zero.
    Json& chosen = *values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(_random)];
    // Way 1 needs an object with members. On a list, a number or an empty object it falls through
    // to replacement, as ways 2 to 5 do.
    if (way == 1 && chosen.IsObject() && chosen.Size() > 0) {
        auto& members = chosen.Members();
        members.erase(members.begin() + std::uniform_int_distribution<long>(0, std::ssize(members) - 1)(_random));
    } else {
        chosen = Replacement(_random);
    }
    return document->ToString();
}

int Damager::Count() const {
    const std::scoped_lock lock(_mutex);
    return _count;
}

} // namespace Trelk::Testing

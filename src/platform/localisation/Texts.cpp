/*
 * Looks texts up in one merged table per language, read from the assets on first use and then kept
 * for the life of the process. The selected code is a single shared property that Select changes
 * and every lookup reads.
 */
#include "platform/localisation/Texts.h"

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace Trelk::Texts {
namespace {

Property<std::string>& Selected() {
    static Property<std::string> selected(AvailableLocales().front());
    return selected;
}

Table ReadTable(const std::string& code) {
    Table table;
    for (const auto& file : ListAssets("locale/" + code)) {
        try {
            const Json texts = Json::Parse(ReadAsset(file));
            for (const auto& [key, text] : texts.Members()) {
                // The first text read for a key stays. A repeat with the same text passes
                // silently; a different one is logged and dropped.
                if (!table.emplace(key, text.AsString()).second && table[key] != text.AsString()) {
                    Log::Error("{} gives \"{}\" a second, different text", file, key);
                }
            }
        } catch (const JsonException& error) {
            throw FileException(fmt::format("{}: {}", file, error.what()));
        }
    }
    return table;
}

} // namespace

const std::vector<std::string>& AvailableLocales() {
    static const std::vector<std::string> codes{"en", "de"};
    return codes;
}

const Property<std::string>& Locale() {
    return Selected();
}

void Select(std::string_view code) {
    static Subscription untilQuit;
    const auto& codes = AvailableLocales();
    if (!untilQuit.IsActive()) {
        // Registered on the first Select, and again only if that subscription is no longer active.
        untilQuit = Forever().OnEnd([&codes] { Selected().Set(codes.front()); });
    }
    // With "en" and "de" available, "fr" selects "en".
    Selected().Set(std::ranges::count(codes, code) > 0 ? std::string(code) : codes.front());
}

std::string Get(std::string_view key) {
    const Table& table = TableOf(Locale().Value());
    if (const auto found = table.find(key); found != table.end()) {
        return found->second;
    }
    Log::Error("No text for \"{}\" in locale {}", key, Locale().Value());
    return std::string(key);
}

bool Has(std::string_view key) {
    return TableOf(Locale().Value()).contains(key);
}

const Table& TableOf(const std::string& code) {
    static std::map<std::string, Table> tables;
    const auto found = tables.find(code);
    // The right side of the assignment is evaluated first, so a read that throws leaves no empty
    // table behind, and the next call tries again. Map nodes do not move, so returned references
    // outlast later insertions.
    return found != tables.end() ? found->second : tables[code] = ReadTable(code);
}

} // namespace Trelk::Texts

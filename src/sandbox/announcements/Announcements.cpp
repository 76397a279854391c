/*
 * Lists the announcements that a player has not read yet and records those that are read. The
 * announcements come from the content; a player's document holds only the ids of those read, and
 * Unread works out the rest at each query. SetUp fills that list for a ready-made account, and
 * MarkRead adds to it afterwards.
 */
#include "sandbox/core/Feature.h"
#include "sandbox/events/Events.h"

#include <charconv>

namespace Trelk::Sandbox {
namespace {

struct Announcement {
    int Id = 0;
    std::string Title;
    std::string Body;
    bool GoToEvent = false;
    // Counted one higher than the level that SetUp asks the preset for. Unread does not test it,
    // but sends it along with the announcement.
    int MinLevel = 0;
    /// Listed only while this event runs.
    std::optional<int> OnlyInEvent;
};
BOOST_DESCRIBE_STRUCT(Announcement, (), (Id, Title, Body, GoToEvent, MinLevel, OnlyInEvent))

struct AnnouncementContent {
    static constexpr auto File = "announcements.json";

    std::vector<Announcement> Announcements;

    void Check(const ContentCheck& check) const {
        // The read list knows an announcement by its id alone, so two with one id would be read
        // together.
        check.Unique(Announcements, &Announcement::Id);
        for (const auto& announcement : Announcements) {
            if (announcement.OnlyInEvent) {
                CheckEvent(check.At(announcement.Title), *announcement.OnlyInEvent);
            }
        }
    }
};
BOOST_DESCRIBE_STRUCT(AnnouncementContent, (), (Announcements))

struct ReadAnnouncements {
    static constexpr auto Collection = "readAnnouncements";

    std::vector<int> Ids;
};
BOOST_DESCRIBE_STRUCT(ReadAnnouncements, (), (Ids))

Json Unread(const Context& player) {
    auto unread = Json::Array();
    for (const auto& announcement : player.Config<AnnouncementContent>().Announcements) {
        // Worked out at each query: an announcement tied to an event drops out when the event
        // stops, without being marked as read.
        const bool isCurrent = !announcement.OnlyInEvent || IsEventRunning(player, *announcement.OnlyInEvent);
        if (isCurrent && std::ranges::count(player.Own<ReadAnnouncements>().Ids, announcement.Id) == 0) {
            auto value = ToJson(announcement);
            // The content holds no date, so each announcement gets the time of the first launch.
            value["createdAt"] = ToJson(player.FirstLaunch());
            unread.Add(std::move(value));
        }
    }
    return unread;
}

void SetUp(const Context& player, const Preset& preset) {
    for (const auto& announcement : player.Config<AnnouncementContent>().Announcements) {
        // A MinLevel of 5 asks for level 4. What the preset's progress already covers starts as
        // read.
        if (preset.Has(announcement.MinLevel - 1)) {
            player.Own<ReadAnnouncements>().Ids.push_back(announcement.Id);
        }
    }
}

/// Only announcements that exist can be read, so that the list of those read is never longer than the content.
int RequireAnnouncementId(const Call& call) {
    const auto given = call.Argument<Json>("announcementId");
    // The id may come as a string or as a number: "7" and 7 both give 7.
    const std::string text = given.IsString() ? given.AsString() : given.ToString();
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    Require(!text.empty() && error == std::errc() && end == text.data() + text.size() &&
                FindBy(call.Config<AnnouncementContent>().Announcements, &Announcement::Id, id) != nullptr,
            "There is no announcement {}", text);
    return id;
}

Json MarkRead(const Call& call) {
    const int id = RequireAnnouncementId(call);
    auto& read = call.Own<ReadAnnouncements>().Ids;
    // An id is stored once; marking it again changes nothing and answers false.
    if (std::ranges::count(read, id) > 0) {
        return Json(false);
    }
    read.push_back(id);
    return Json(true);
}

void Install(Registry& registry) {
    registry.Mutation("markAnnouncementRead", MarkRead);
    registry.Load<AnnouncementContent>();
    registry.OnAccountCreated(SetUp);
    registry.Field("Account", "announcements", Unread);
}

const Feature Announcements(Install);

} // namespace
} // namespace Trelk::Sandbox

#pragma once

#include "platform/json/Records.h"
#include "platform/reactive/Event.h"
#include "platform/time/DateTime.h"

namespace Trelk::Core::inline DTOs {

struct AnnouncementDTO {
    int Id = 0;
    std::string Title;
    std::string Body;
    bool GoToEvent = false;
    /// The lowest level, counted from 1, that sees it.
    int MinLevel = 0;
    DateTime CreatedAt;
};
BOOST_DESCRIBE_STRUCT(AnnouncementDTO, (), (Id, Title, Body, GoToEvent, MinLevel, CreatedAt))

struct AnnouncementCollectionDTO {
    /// Null when the server sends none.
    std::optional<std::vector<AnnouncementDTO>> Announcements;
};
BOOST_DESCRIBE_STRUCT(AnnouncementCollectionDTO, (), (Announcements))

} // namespace Trelk::Core::inline DTOs

namespace Trelk::Core::inline Models {

/// News from the server for players from some level on.
struct AnnouncementModel {
    explicit AnnouncementModel(const AnnouncementDTO& record)
        : Id(record.Id),
          Title(record.Title),
          Body(record.Body),
          GoToEvent(record.GoToEvent),
          MinLevel(record.MinLevel),
          CreatedAt(record.CreatedAt) {}

    bool operator==(const AnnouncementModel& other) const { return Id == other.Id; }
    void UpdateFrom(const AnnouncementModel& other) { *this = other; }
    bool IsActiveForLevel(int level) const { return level >= MinLevel; }

    int Id;
    std::string Title;
    std::string Body;
    bool GoToEvent;
    int MinLevel;
    DateTime CreatedAt;
};

/// The unread announcements of the last account state, less those closed since.
class AnnouncementCollectionModel {
public:
    void UpdateFrom(const AnnouncementCollectionModel& input) {
        Announcements = input.Announcements;
        OnAnnouncementAdded.Raise();
    }
    void RemoveSilently(const std::shared_ptr<AnnouncementModel>& announcement) {
        std::erase(Announcements, announcement);
    }

    std::vector<std::shared_ptr<AnnouncementModel>> Announcements;
    Event<> OnAnnouncementAdded;
};

} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {

/// Reads a missing or null list as no announcements, so that it cannot fail the whole start-up.
class AnnouncementConvertor {
public:
    std::shared_ptr<AnnouncementCollectionModel> Convert(const AnnouncementCollectionDTO& record) const {
        auto collection = std::make_shared<AnnouncementCollectionModel>();
        for (const auto& announcement : record.Announcements.value_or(std::vector<AnnouncementDTO>{})) {
            collection->Announcements.push_back(std::make_shared<AnnouncementModel>(announcement));
        }
        return collection;
    }
};

} // namespace Trelk::Core::inline Converter

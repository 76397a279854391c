/*
 * Declares the modal for a single announcement, which it shares with the collection it is removed
 * from once read. The client, signal bus and models are held by reference and must outlive the
 * view.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AnnouncementCollectionModel;
class EventCollectionModel;
struct AnnouncementModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class AnnouncementClient;
}

namespace Trelk::Core::inline Views {

/// An announcement; closing it tells the server that it has been read.
class AnnouncementModalView : public Component {
public:
    AnnouncementModalView(AnnouncementClient& client, SignalBus& signals, EventCollectionModel& events,
                          AnnouncementCollectionModel& announcements)
        : _client(client), _signals(signals), _events(events), _announcements(announcements) {}

    // Must run before either way of closing, because both read the Id of _announcement.
    void Initialize(std::shared_ptr<AnnouncementModel> announcement);
    // Starts CloseAsync without waiting for it; a fault is logged.
    void Close();
    Task<> OnGoToEventButtonClicked();

private:
    Task<> CloseAsync();

    AnnouncementClient& _client;
    SignalBus& _signals;
    EventCollectionModel& _events;
    AnnouncementCollectionModel& _announcements;
    Child<Text> _title{this, "title"};
    Child<Text> _body{this, "body"};
    Child<> _goToEventButton{this, "goToEventButton"};
    // Null until Initialize.
    std::shared_ptr<AnnouncementModel> _announcement;
};

} // namespace Trelk::Core::inline Views

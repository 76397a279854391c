import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// What a tab without quests shows.
EmptyNote {
    objectName: "NoQuests"
    Layout.topMargin: 40
    iconSource: "zibs/coral_doze"
    text: Texts.get("quests.empty")
}

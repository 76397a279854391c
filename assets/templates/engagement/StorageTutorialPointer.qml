import QtQuick
import Halvora.Engine

// The hand of a storage, shown only over the storage of the resource that the step collects.
TutorialPointer {
    id: root

    required property Item storage

    Script { type: "StorageTutorialPointerView"; property Item storageUIView: root.storage }
}

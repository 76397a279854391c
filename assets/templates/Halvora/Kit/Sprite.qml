import Halvora.Graphics as Graphics

// Named here so that importing the kit hides the unrelated Sprite of QtQuick.
Graphics.Sprite {}

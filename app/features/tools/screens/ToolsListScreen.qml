import QtQuick
import Orvantis

// The tools list (not built yet).
PlaceholderScreen {
    screenTitle: "Orvantis Tools"
}

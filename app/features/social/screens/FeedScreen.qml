import QtQuick
import Orvantis

// The social feed (not built yet).
PlaceholderScreen {
    screenTitle: "Feed"
}

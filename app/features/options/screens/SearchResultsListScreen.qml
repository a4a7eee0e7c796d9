import QtQuick
import Orvantis

// The strategy search's results (not built yet).
PlaceholderScreen {
    screenTitle: "Search Results"
}

import QtQuick
import Orvantis

// A trade's details (not built yet); its trade comes as page arguments.
PlaceholderScreen {
    screenTitle: "Trade Details"
}

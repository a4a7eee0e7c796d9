import QtQuick
import Orvantis

// One strategy's details (not built yet); its strategy comes as page arguments.
PlaceholderScreen {
    screenTitle: "Strategy Details"
}

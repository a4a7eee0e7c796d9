import QtQuick
import Orvantis

// A journal entry's details (not built yet); its trade comes as page arguments.
PlaceholderScreen {
    screenTitle: "Trade Entry"
}

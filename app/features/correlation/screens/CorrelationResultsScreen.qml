import QtQuick
import Orvantis

// The similar-chart search (not built yet); its ticker comes as page arguments.
PlaceholderScreen {
    screenTitle: "Correlation Results"
}

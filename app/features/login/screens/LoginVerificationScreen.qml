import QtQuick
import Orvantis

// Code verification (not built yet), opened with the phone number.
PlaceholderScreen {
    screenTitle: "Verification"
}

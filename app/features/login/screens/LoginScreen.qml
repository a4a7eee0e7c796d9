import QtQuick
import Orvantis

// Phone sign-in (not built yet).
PlaceholderScreen {
    screenTitle: "Login"
}

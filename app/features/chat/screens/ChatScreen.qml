import QtQuick
import Orvantis

// The AI chat (not built yet); its first question comes as page arguments.
PlaceholderScreen {
    screenTitle: "AI Chat"
}

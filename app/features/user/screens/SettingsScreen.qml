import QtQuick
import Orvantis

// The user's settings (not built yet): for now only the way to the strategies' filter options.
PlaceholderScreen {
    id: root
    screenTitle: "Settings"

    SecondaryButton {
        objectName: "strategiesFilterOptionsEntry"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacing.xxxl
        title: "🧩 Strategies Filter Options"
        onClicked: AppRouter.push("/strategies", { isFilterOptions: true })
    }
}

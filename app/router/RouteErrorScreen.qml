import QtQuick
import Orvantis

// What a location that no route matches shows: what went wrong and a way back to the start.
Rectangle {
    id: root
    objectName: "routeErrorScreen"

    // Why no route could be shown.
    property string error

    color: Theme.scaffoldBackground

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 480)
        spacing: 16

        GradientText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Page Not Found"
            font: Theme.textTheme.headlineLarge.withSize(28).withWeight(600).font
            colors: Theme.gradientColors(GradientType.Primary)
            stops: Theme.gradientStops
        }

        Text {
            objectName: "errorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.error
            font: Theme.textTheme.bodyMedium.font
            color: Theme.textTheme.bodyMedium.color
        }

        MainButton {
            objectName: "homeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            title: "Home"
            onClicked: AppRouter.go("/")
        }
    }
}

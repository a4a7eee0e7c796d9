import QtQuick
import QtQuick.Controls
import Orvantis

// Stands in for a screen that is not built yet: shows the screen's title and what it was opened with.
Rectangle {
    id: root

    property string screenTitle
    // What the screen was opened with, by name; the screen adds its own arguments.
    property var screenArguments: ({})
    // The router's navigation extra or page arguments, when it gives any.
    property var pageArguments
    readonly property var argumentLines: ScreenArguments.describe(pageArguments === undefined ? screenArguments : Object.assign({ pageArguments: pageArguments }, screenArguments))

    color: Theme.scaffoldBackground

    Image {
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width
        fillMode: Image.PreserveAspectFit
        source: AppAssets.backgroundImage
        opacity: 0.7
    }

    // Back to the page below, when there is one.
    AppBarLeading {
        objectName: "backControl"
        x: 8
        y: 36
        showBackButton: root.StackView.index > 0
        onBackRequested: AppRouter.pop()
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 560)
        height: content.implicitHeight + 64
        radius: 24
        color: Theme.tints.glassSurface
        border.width: 1
        border.color: Theme.tints.divider

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 14

            GradientText {
                objectName: "screenTitle"
                text: root.screenTitle
                font: Theme.textTheme.headlineLarge.withSize(30).withWeight(600).font
                colors: Theme.gradientColors(GradientType.Primary)
                stops: Theme.gradientStops
            }

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: "This screen is on its way. It was opened with:"
                font: Theme.textTheme.bodyMedium.font
                color: Theme.textTheme.bodyMedium.color
            }

            Rectangle {
                width: parent.width
                height: argumentColumn.implicitHeight + 24
                radius: 12
                color: Theme.tints.sunkenFill

                Column {
                    id: argumentColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 6

                    Repeater {
                        model: root.argumentLines
                        Text {
                            required property string modelData
                            objectName: "argumentLine"
                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            text: modelData
                            font: Theme.textTheme.labelSmall.font
                            color: Theme.colorScheme.onSurface
                        }
                    }
                }
            }
        }
    }
}

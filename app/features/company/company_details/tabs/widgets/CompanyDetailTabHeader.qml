import QtQuick
import QtQuick.Layouts
import Orvantis

// The title line that opens a tab section: 60 above, the title (two lines at most) and, when the owner
// gives `askAI`, the "Ask AI" pill at the end, then 8 below.
Item {
    id: root

    property string title
    // Called with `title`, unchanged, when the pill is tapped; without it there is no pill. (QML keeps
    // names that begin with "on" for signal handlers, so the callback is not called onAskAI here.)
    property var askAI: null
    readonly property bool hasAskAI: typeof askAI === "function"

    readonly property CompanyDetailTabHeaderCubit cubit: CompanyDetailTabHeaderCubit {}
    Component.onDestruction: cubit.close()

    implicitWidth: row.implicitWidth
    implicitHeight: 60 + row.implicitHeight + 8

    RowLayout {
        id: row
        y: 60
        width: root.width
        spacing: Theme.spacing.md

        Text {
            objectName: "headerTitle"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: root.title
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Theme.textTheme.titleMedium.withSize(20).withWeight(600).font
            color: Theme.colorScheme.onPrimary
        }

        ButtonBase {
            id: pill
            objectName: "askAiPill"
            readonly property list<color> accent: Theme.gradientColors(GradientType.Primary)

            Layout.alignment: Qt.AlignTop
            visible: root.hasAskAI
            text: "Ask AI"
            leftPadding: 12
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            onClicked: {
                const callback = root.askAI
                callback(root.title)
            }

            background: Rectangle {
                radius: 40
                border.width: 1
                border.color: Theme.colorScheme.primary
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: Theme.gradientStops[0]; color: Qt.alpha(pill.accent[0], 0.3) }
                    GradientStop { position: Theme.gradientStops[1]; color: Qt.alpha(pill.accent[1], 0.3) }
                    GradientStop { position: Theme.gradientStops[2]; color: Qt.alpha(pill.accent[2], 0.3) }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: pill.down ? Theme.tints.pressedOverlay : pill.hovered ? Theme.tints.hoverOverlay : "transparent"
                }

                FocusRing {
                    visible: pill.visualFocus
                    controlRadius: parent.radius
                }
            }

            contentItem: Row {
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pill.text
                    font: Theme.textTheme.bodySmall.withWeight(600).font
                    color: Theme.colorScheme.onPrimary
                }

                // Our own sparkle stands for the assistant.
                IconGlyph {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    glyph: "\uf0d0"
                    size: 13
                    color: Theme.colorScheme.onPrimary
                }
            }
        }
    }
}

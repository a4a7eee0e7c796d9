import QtQuick
import QtQuick.Layouts
import Orvantis

// One message of the chat: the author's avatar and a bubble with the text and its time. The user's own
// messages lie on the right in the primary colour, others' on the left.
Item {
    id: root

    property string messageText
    property string author
    property string imageUrl
    property bool mine: false
    property bool assistant: false
    property string time

    readonly property int avatarSize: 32
    implicitHeight: Math.max(bubble.height, avatarSize)

    Accessible.role: Accessible.StaticText
    Accessible.name: author + ": " + messageText

    Item {
        id: avatar
        objectName: "avatar"
        width: root.avatarSize
        height: root.avatarSize
        anchors.bottom: bubble.bottom
        x: root.mine ? root.width - width : 0

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: root.assistant ? Theme.tints.raisedSurface : Theme.colorScheme.secondary
            visible: !photo.loaded

            Image {
                objectName: "assistantIcon"
                anchors.fill: parent
                anchors.margins: 4
                visible: root.assistant
                source: root.assistant ? AppAssets.url("assets/app_icon/1024.png") : ""
                sourceSize.width: 64
                sourceSize.height: 64
                fillMode: Image.PreserveAspectFit
                smooth: true
            }

            Text {
                anchors.centerIn: parent
                visible: !root.assistant
                text: root.author.length > 0 ? root.author.charAt(0).toUpperCase() : "?"
                font: Theme.textTheme.labelLarge.font
                color: Theme.colorScheme.onSecondary
            }
        }

        RoundedImage {
            id: photo
            anchors.fill: parent
            visible: loaded
            radius: width / 2
            source: root.imageUrl
        }
    }

    Rectangle {
        id: bubble
        objectName: "bubble"
        readonly property real maxWidth: Math.min(root.width * 0.75, 640)
        x: root.mine ? root.width - root.avatarSize - Theme.spacing.sm - width : root.avatarSize + Theme.spacing.sm
        // A pixel to spare, so that a line that fits is not wrapped by rounding.
        width: Math.min(maxWidth, Math.ceil(Math.max(body.implicitWidth, stamp.implicitWidth)) + 2 * Theme.spacing.md + 1)
        height: column.implicitHeight + 2 * Theme.spacing.sm
        radius: Theme.radii.md
        color: root.mine ? Theme.colorScheme.primary : Theme.tints.raisedSurface

        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing.md
            anchors.rightMargin: Theme.spacing.md
            anchors.topMargin: Theme.spacing.sm
            anchors.bottomMargin: Theme.spacing.sm
            spacing: Theme.spacing.xxs

            Text {
                id: body
                objectName: "messageText"
                Layout.fillWidth: true
                text: root.messageText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font: Theme.textTheme.bodyMedium.font
                color: root.mine ? Theme.colorScheme.onPrimary : Theme.colorScheme.onSurface
            }

            Text {
                id: stamp
                Layout.alignment: Qt.AlignRight
                text: root.time
                font: Theme.textTheme.labelSmall.font
                color: root.mine ? Qt.alpha(Theme.colorScheme.onPrimary, 0.7) : Theme.tints.mutedText
            }
        }
    }
}

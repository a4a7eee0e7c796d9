import QtQuick
import QtQuick.Layouts
import Orvantis

// One user of a user list: avatar, name, handle, biography and counts, and a Follow or Following
// button. It holds nothing: a tap on the row and a press of the button are signals; `busy` keeps the
// button waiting while the user's follow or unfollow runs.
ButtonBase {
    id: root
    objectName: "followUserCell"
    signal followTapped

    property followUserItem user
    property bool busy: false

    text: root.user.nameText
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.md
    leftPadding: Theme.spacing.lg
    rightPadding: Theme.spacing.lg

    background: Rectangle {
        color: root.down ? Theme.tints.pressedOverlay : root.hovered ? Theme.tints.hoverOverlay : "transparent"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.tints.divider
        }

        FocusRing {
            visible: root.visualFocus
            controlRadius: 0
        }
    }

    RowLayout {
        id: row
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing.md

        FeedAvatar {
            objectName: "avatar"
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            photoUrl: root.user.photoUrl
            initial: root.user.initial
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing.xxs

            Text {
                objectName: "nameText"
                Layout.fillWidth: true
                text: root.user.nameText
                elide: Text.ElideRight
                font: Theme.textTheme.bodyLarge.withWeight(700).font
                color: Theme.colorScheme.onSurface
            }

            Text {
                objectName: "handleText"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.user.handleText
                elide: Text.ElideRight
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }

            Text {
                objectName: "bioText"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.user.bioText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.textTheme.bodyMedium.font
                color: Theme.tints.faintText
            }

            Text {
                objectName: "countsText"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.user.countsText
                elide: Text.ElideRight
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }
        }

        Item {
            Layout.preferredWidth: followButton.implicitWidth
            Layout.preferredHeight: followButton.implicitHeight

            ButtonBase {
                id: followButton
                objectName: "followButton"
                anchors.fill: parent
                enabled: !root.busy
                text: root.user.isFollowing ? "Following" : "Follow"
                leftPadding: Theme.spacing.lg
                rightPadding: Theme.spacing.lg
                topPadding: Theme.spacing.sm
                bottomPadding: Theme.spacing.sm
                implicitWidth: Math.max(96, followLabel.implicitWidth + leftPadding + rightPadding)
                implicitHeight: followLabel.implicitHeight + topPadding + bottomPadding
                onClicked: root.followTapped()

                background: Rectangle {
                    radius: height / 2
                    opacity: followButton.enabled ? 1 : 0.5
                    color: root.user.isFollowing ? "transparent" : Theme.colorScheme.primary
                    border.width: 1
                    border.color: root.user.isFollowing ? Theme.tints.strongBorder : Theme.colorScheme.primary

                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: followButton.down ? Theme.tints.pressedOverlay
                                                 : followButton.hovered ? Theme.tints.hoverOverlay : "transparent"
                    }

                    FocusRing {
                        visible: followButton.visualFocus
                        controlRadius: parent.radius
                    }
                }

                Text {
                    id: followLabel
                    anchors.centerIn: parent
                    visible: !root.busy
                    text: followButton.text
                    font: Theme.textTheme.bodyMedium.withWeight(600).font
                    color: root.user.isFollowing ? Theme.tints.mutedText : Theme.colorScheme.onPrimary
                }

                CircularSpinner {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    visible: root.busy
                }
            }
        }
    }
}

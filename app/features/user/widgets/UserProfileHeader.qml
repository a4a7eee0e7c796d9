import QtQuick
import QtQuick.Layouts
import Orvantis

// The top of a profile: the avatar, the user name, since when, the biography, the counts and the
// actions (the own profile's edit and post, another user's follow), or the edit form; its skeleton while
// the user is read. Every action is a signal.
ColumnLayout {
    id: root
    signal editRequested
    signal createPostRequested
    signal followRequested
    signal saveRequested
    signal cancelRequested
    signal photoRequested

    required property UserProfileCubit cubit
    readonly property userProfileState profile: cubit.state

    spacing: Theme.spacing.md

    SkeletonAnimation {
        objectName: "headerSkeleton"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spacing.lg
        Layout.preferredWidth: skeletonColumn.implicitWidth
        Layout.preferredHeight: skeletonColumn.implicitHeight
        visible: root.profile.headerLoading

        ColumnLayout {
            id: skeletonColumn
            spacing: Theme.spacing.md

            SkeletonBox { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 100; Layout.preferredHeight: 100; radius: 50 }
            SkeletonBox { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 150; Layout.preferredHeight: 24 }
            SkeletonBox { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 100; Layout.preferredHeight: 16 }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacing.xxl

                Repeater {
                    model: 3

                    ColumnLayout {
                        spacing: Theme.spacing.xs
                        SkeletonBox { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 40; Layout.preferredHeight: 20 }
                        SkeletonBox { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 60; Layout.preferredHeight: 14 }
                    }
                }
            }

            SkeletonBox { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 200; Layout.preferredHeight: 48; radius: 24 }
        }
    }

    ColumnLayout {
        objectName: "profileHeader"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.lg
        visible: !root.profile.headerLoading
        spacing: Theme.spacing.md

        Item {
            objectName: "avatar"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100

            Rectangle {
                objectName: "avatarPlaceholder"
                anchors.fill: parent
                visible: root.profile.photoUrl === ""
                radius: 50
                color: Theme.colorScheme.secondary

                Text {
                    anchors.centerIn: parent
                    text: "😈"
                    font.pixelSize: 50
                    color: Theme.colorScheme.onSecondary
                }
            }

            RoundedImage {
                objectName: "avatarPhoto"
                anchors.fill: parent
                visible: root.profile.photoUrl !== ""
                radius: 50
                source: root.profile.photoUrl
            }

            Rectangle {
                objectName: "cameraBadge"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 32
                height: 32
                radius: 16
                visible: root.profile.editMode
                color: Theme.colorScheme.primary

                IconGlyph {
                    anchors.centerIn: parent
                    glyph: "\uf030"
                    size: 14
                    color: Theme.colorScheme.onPrimary
                }
            }

            TapHandler {
                enabled: root.profile.editMode
                onTapped: root.photoRequested()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: !root.profile.editMode
            opacity: root.profile.failed ? 0.5 : 1
            spacing: Theme.spacing.xs

            Text {
                objectName: "userName"
                Layout.alignment: Qt.AlignHCenter
                visible: text !== ""
                text: root.profile.userName
                font: Theme.textTheme.bodyLarge.withSize(20).withWeight(600).font
                color: Theme.colorScheme.onSurface
            }

            Text {
                objectName: "sinceText"
                Layout.alignment: Qt.AlignHCenter
                text: root.profile.sinceText
                font: Theme.textTheme.bodySmall.font
                color: Theme.tints.mutedText
            }

            Text {
                objectName: "bioText"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.xs
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.profile.bio
                font: Theme.textTheme.bodyMedium.font
                color: Theme.colorScheme.onSurface
            }
        }

        ColumnLayout {
            objectName: "editForm"
            Layout.fillWidth: true
            visible: root.profile.editMode
            spacing: Theme.spacing.md

            FormTextField {
                objectName: "displayNameField"
                Layout.fillWidth: true
                label: "Display Name"
                text: root.profile.editDisplayName
                onEdited: text => root.cubit.editDisplayName(text)
            }

            FormTextField {
                objectName: "userNameField"
                Layout.fillWidth: true
                label: "Username"
                text: root.profile.editUserName
                onEdited: text => root.cubit.editUserName(text)
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing.xs

                Text {
                    text: "Bio"
                    font: Theme.textTheme.bodySmall.font
                    color: Theme.tints.mutedText
                }

                AppTextArea {
                    objectName: "bioField"
                    Layout.fillWidth: true
                    lines: 3
                    placeholderText: "Bio"
                    text: root.profile.editBio
                    onTextChanged: {
                        if (text !== root.profile.editBio)
                            root.cubit.editBio(text)
                    }
                }
            }
        }

        RowLayout {
            objectName: "countsRow"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.sm
            opacity: root.profile.failed ? 0.5 : 1
            spacing: Theme.spacing.xxl

            Repeater {
                // Followers and following lead to no list yet: their counts show without an action.
                model: [
                    { name: "followers", title: "Followers", value: root.profile.followersText },
                    { name: "following", title: "Following", value: root.profile.followingText },
                    { name: "posts", title: "Posts", value: root.profile.postsText }
                ]

                ColumnLayout {
                    id: count
                    required property var modelData
                    objectName: count.modelData.name + "Count"
                    spacing: 0

                    Text {
                        objectName: "value"
                        Layout.alignment: Qt.AlignHCenter
                        text: count.modelData.value
                        font: Theme.textTheme.bodyLarge.withSize(18).withWeight(700).font
                        color: Theme.colorScheme.onSurface
                    }

                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: count.modelData.title
                        font: Theme.textTheme.bodySmall.font
                        color: Theme.tints.mutedText
                    }
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.sm
            visible: root.profile.showOwnActions
            spacing: Theme.spacing.sm

            MainButton {
                objectName: "editProfileButton"
                Layout.preferredWidth: 220
                title: "Edit Profile"
                onClicked: root.editRequested()
            }

            MainButton {
                objectName: "createPostButton"
                Layout.preferredWidth: 220
                title: "Create a Post"
                gradientType: GradientType.Secondary
                onClicked: root.createPostRequested()
            }
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.sm
            Layout.preferredWidth: 220
            Layout.preferredHeight: followButton.implicitHeight
            visible: root.profile.showFollow && !root.profile.editMode

            CircularSpinner {
                objectName: "followSpinner"
                anchors.centerIn: parent
                visible: root.profile.followBusy
            }

            MainButton {
                id: followButton
                objectName: "followButton"
                anchors.fill: parent
                visible: !root.profile.followBusy
                title: root.profile.isFollowing ? "Unfollow" : "Follow"
                gradientType: root.profile.isFollowing ? GradientType.Secondary : GradientType.Primary
                onClicked: root.followRequested()
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spacing.sm
            visible: root.profile.editMode
            spacing: Theme.spacing.md

            SecondaryButton {
                objectName: "cancelEditButton"
                title: "Cancel"
                onClicked: root.cancelRequested()
            }

            MainButton {
                objectName: "saveButton"
                Layout.preferredWidth: 140
                title: "Save"
                enabled: !root.profile.saving
                onClicked: root.saveRequested()
            }
        }
    }

    Text {
        objectName: "noPosts"
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacing.xxxl
        Layout.bottomMargin: Theme.spacing.xxxl
        visible: root.profile.noPosts
        horizontalAlignment: Text.AlignHCenter
        text: "No posts yet"
        font: Theme.textTheme.bodyMedium.font
        color: Theme.colorScheme.onSurface
        opacity: 0.5
    }
}

import QtQuick
import Orvantis

// One user's profile ("/user/:userId", the profile tab "/profile"): the header with the counts and the
// user's posts, paged while scrolling. The signed-in user's own profile edits itself, writes posts and
// leads to the settings; another user's is followed or unfollowed.
Rectangle {
    id: root
    objectName: "userProfileScreen"

    // The profile's arguments (UserProfileScreenArguments): the user's JSON object and/or id.
    property var user
    property string userId
    property bool startInEditMode: false
    property bool openedAsTab: false
    // The route's extra, which the route has read into the properties above.
    property var pageArguments
    // The app-wide signed-in user.
    property MyUserCubit myUser: AppScope.holders ? AppScope.holders.myUserCubit : null
    // The text of the create-post dialog, kept across its openings until it is posted.
    property string draftText

    readonly property UserProfileCubit cubit: UserProfileCubit { myUser: root.myUser }
    readonly property userProfileState profile: cubit.state

    color: Theme.scaffoldBackground

    function createPost() {
        createDialog.open()
    }

    ScreenBackground {
        fadeColor: root.color
    }

    CustomSliverAppBarWidget {
        id: appBar
        objectName: "appBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: root.profile.unavailable ? "Profile" : root.profile.title
        showBackButton: AppRouter.canPop
        onBackRequested: AppRouter.pop()
        actions: [
            IconButton {
                objectName: "settingsButton"
                visible: root.profile.showSettings
                text: "Settings"
                glyph: "\uf013"
                onClicked: AppRouter.push("/settings")
            }
        ]
    }

    Text {
        objectName: "unavailableText"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacing.xxl, 420)
        visible: root.profile.unavailable
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "Unable to load profile. Please try logging in again."
        font: Theme.textTheme.bodyLarge.font
        color: Theme.colorScheme.onSurface
    }

    FeedPostList {
        objectName: "profilePosts"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        visible: !root.profile.unavailable
        model: root.cubit.social.posts
        currentUserId: root.profile.currentUserId
        hasMore: root.profile.hasMore
        onScrolled: (position, maxExtent) => root.cubit.postsScrolled(position, maxExtent)
        onRefreshRequested: root.cubit.refresh()
        onLikeTapped: postId => root.cubit.social.toggleLike(postId)
        onDeleteRequested: postId => deleteDialog.ask(postId)
        onTradeTapped: (tradeId, trade) => AppRouter.push("/trade/" + encodeURIComponent(tradeId), trade)
        onCompanyRequested: location => AppRouter.push(location)

        header: Component {
            UserProfileHeader {
                id: header
                readonly property UserProfileScreen screen: ListView.view.parent.parent as UserProfileScreen
                readonly property FeedPostList postList: ListView.view.parent as FeedPostList

                x: (ListView.view.width - width) / 2
                width: header.postList.columnWidth
                cubit: header.screen.cubit
                onEditRequested: header.screen.cubit.startEdit()
                onCreatePostRequested: header.screen.createPost()
                onFollowRequested: header.screen.cubit.toggleFollow()
                onSaveRequested: header.screen.cubit.save()
                onCancelRequested: header.screen.cubit.cancelEdit()
                onPhotoRequested: header.screen.notify("Photo picker not implemented yet", false)
                // The list keeps its first post in place when the header grows; keep the header whole.
                onImplicitHeightChanged: header.postList.list.positionViewAtBeginning()
            }
        }
    }

    CreatePostDialog {
        id: createDialog
        text: root.draftText
        onTextEdited: text => root.draftText = text
        onPostRequested: {
            const text = root.draftText.trim()
            if (text === "")
                return
            root.cubit.social.createPost(text)
            root.draftText = ""
        }
    }

    DeletePostDialog {
        id: deleteDialog
        onConfirmed: postId => root.cubit.social.deletePost(postId)
    }

    SnackBarHost {
        id: snackBar
        objectName: "profileSnackBar"
    }

    function notify(message, isError) {
        snackBar.barColor = isError ? Theme.colorScheme.error : snackBar.snackTheme.backgroundColor
        snackBar.show(message)
    }

    Connections {
        target: root.cubit
        function onNoticeShown(message, isError) { root.notify(message, isError) }
    }

    Component.onCompleted: cubit.open(user, userId, startInEditMode, openedAsTab)
    Component.onDestruction: cubit.close()
}

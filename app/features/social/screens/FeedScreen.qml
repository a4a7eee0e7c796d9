import QtQuick
import QtQuick.Layouts
import Orvantis

// The social feed ("/feed"): the posts of the people the user follows, twenty at a time with more while
// scrolling, pull to refresh, writing and deleting posts, likes, and the way to other users. Until the
// signed-in user's profile is complete it shows the prompt that leads there.
Rectangle {
    id: root
    objectName: "feedScreen"

    // The route's extra (unused).
    property var pageArguments
    // The app-wide signed-in user; read once more (loadMe) when it holds nobody.
    property MyUserCubit myUser: AppScope.holders ? AppScope.holders.myUserCubit : null
    // The text of the create-post dialog, kept across its openings until a post is created.
    property string draftText

    readonly property SocialCubit cubit: SocialCubit {}
    readonly property socialState viewState: cubit.state
    readonly property bool hasUser: myUser !== null && myUser.state.hasUser
    readonly property bool profileComplete: myUser !== null && myUser.state.isProfileComplete
    readonly property string userId: myUser ? myUser.state.userId : ""
    readonly property bool readingUser: myUser !== null && myUser.isBusy

    color: Theme.scaffoldBackground

    function createPost() {
        if (!root.hasUser) {
            root.notify("Please complete your profile first", snackBar.snackTheme.backgroundColor)
            return
        }
        createDialog.open()
    }

    function openCompleteProfile() {
        const route = root.cubit.completeProfileRoute(root.myUser)
        if (route.location === "/profile")
            AppRouter.go(route.location)
        else
            AppRouter.push(route.location, route.arguments)
    }

    ScreenBackground {
        fadeColor: root.color
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomSliverAppBarWidget {
            objectName: "appBar"
            Layout.fillWidth: true
            title: "Your Feed"
            showBackButton: AppRouter.canPop
            onBackRequested: AppRouter.pop()
            actions: [
                IconButton {
                    objectName: "findUsersButton"
                    text: "Find Users"
                    glyph: "\uf002"
                    onClicked: AppRouter.push("/find-users")
                },
                IconButton {
                    objectName: "createPostButton"
                    text: "Create Post"
                    glyph: "\uf0fe"
                    onClicked: root.createPost()
                }
            ]
        }

        Item {
            objectName: "feedBody"
            Layout.fillWidth: true
            Layout.fillHeight: true

            CircularSpinner {
                objectName: "feedLoading"
                anchors.centerIn: parent
                visible: root.viewState.isLoading || (root.viewState.isFeedLoaded && root.readingUser)
            }

            FeedPrompt {
                objectName: "completeProfilePrompt"
                anchors.fill: parent
                visible: root.viewState.isFeedLoaded && !root.readingUser && !root.profileComplete
                heading: "This is where your feed lives!"
                lines: [
                    "However, it seems you did not complete your social profile yet.",
                    "To make sure we are ready to go social, let's first make your user profile nice and tidy 😊"
                ]
                mainTitle: "Complete Profile"
                onMainClicked: root.openCompleteProfile()
            }

            FeedPrompt {
                objectName: "emptyFeed"
                anchors.fill: parent
                visible: root.viewState.isFeedLoaded && !root.readingUser && root.profileComplete
                         && root.viewState.postCount === 0
                heading: "Nobody posted yet!"
                lines: [
                    "Nothing to show here yet! You can follow more people to learn more about markets, or make a first post yourself!"
                ]
                mainTitle: "Write a post!"
                secondaryTitle: "Follow people"
                onMainClicked: root.createPost()
                onSecondaryClicked: AppRouter.push("/find-users")
            }

            FeedPostList {
                objectName: "feedList"
                anchors.fill: parent
                visible: root.viewState.isFeedLoaded && !root.readingUser && root.profileComplete
                         && root.viewState.postCount > 0
                model: root.cubit.posts
                currentUserId: root.userId
                hasMore: root.viewState.hasMore
                onScrolled: (position, maxExtent) => root.cubit.feedScrolled(position, maxExtent)
                onRefreshRequested: root.cubit.loadFeed()
                onLikeTapped: postId => root.cubit.toggleLike(postId)
                onDeleteRequested: postId => deleteDialog.ask(postId)
                onUserTapped: (userId, profileArguments) => AppRouter.push("/user/" + userId, profileArguments)
                onTradeTapped: (tradeId, trade) => AppRouter.push("/trade/" + tradeId, trade)
                onCompanyRequested: location => AppRouter.push(location)
            }

            FeedPrompt {
                objectName: "feedError"
                anchors.fill: parent
                visible: root.viewState.isError
                glyph: "\uf06a"
                heading: "Error loading feed"
                lines: [root.viewState.message]
                mainTitle: "Retry"
                onMainClicked: root.cubit.loadFeed()
            }
        }
    }

    CreatePostDialog {
        id: createDialog
        text: root.draftText
        onTextEdited: text => root.draftText = text
        onPostRequested: root.cubit.createPost(root.draftText)
    }

    DeletePostDialog {
        id: deleteDialog
        onConfirmed: postId => root.cubit.deletePost(postId)
    }

    SnackBarHost {
        id: snackBar
        objectName: "feedSnackBar"
    }

    // A notice on the bar's colour for it: an error's, a success's or the theme's.
    function notify(message, color) {
        snackBar.barColor = color
        snackBar.show(message)
    }

    Connections {
        target: root.cubit
        function onErrorShown(message) { root.notify(message, Theme.colorScheme.error) }
        function onPostCreated() {
            root.draftText = ""
            root.notify("Post created successfully!", Theme.tints.gain)
            root.cubit.loadFeed()
        }
        function onPostDeleted() {
            root.notify("Post deleted", snackBar.snackTheme.backgroundColor)
            root.cubit.loadFeed()
        }
    }

    Component.onCompleted: {
        cubit.loadFeed()
        if (myUser && !myUser.state.hasUser)
            myUser.loadMe()
    }
    Component.onDestruction: cubit.close()
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvantis

// The details screen's content for each state of its holder: one page that scrolls as a whole (the
// screen background, the app bar with the star and plus, the header, the description with its toggle,
// the tab chips and the selected tab's view). The view is made anew whenever another tab is selected and
// gets every newer company of the holder while its tab stays.
Item {
    id: root

    required property CompanyDetailsCubit cubit
    property bool canGoBack: false
    readonly property companyDetailsState detailsState: cubit.state
    readonly property companyValue company: detailsState.company
    // The selected tab as the chips set it; each change is followed by the holder (the tab-index
    // notifier of the screen).
    property int tabIndex: 0
    property bool following: false
    // The commission typed in the stock trade dialog, kept for its next opening until a trade is made.
    readonly property TextController commission: TextController {}
    readonly property string tabView: CompanyDetailsTabs.view(detailsState.currentTab)
    function selectTab(index) {
        cubit.tapTab(index)
        tabIndex = index
    }

    function startStockTrade() {
        dialogs.startStockTradeDialog(commission, () => commission.text = "", company.ticker, detailsState.tradePrice)
    }

    // Called once the holder has opened: the notifier starts at the opened tab and is followed from then on.
    function startFollowing() {
        tabIndex = detailsState.currentTab
        following = true
    }

    onTabIndexChanged: if (following) cubit.followTabIndex(tabIndex)

    Flickable {
        id: page
        objectName: "detailsPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + Theme.spacing.xxxl
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ScreenBackground {
            anchors.fill: undefined
            width: page.width
            height: Math.max(page.height, page.contentHeight)
            coverHeight: page.height
        }

        ColumnLayout {
            id: column
            width: page.width
            spacing: 0

            CustomSliverAppBarWidget {
                objectName: "appBar"
                Layout.fillWidth: true
                showBackButton: root.canGoBack
                onBackRequested: AppRouter.pop()
                actions: [
                    ButtonBase {
                        id: star
                        objectName: "favoriteButton"
                        text: root.detailsState.isFavorite ? "Remove from favourites" : "Add to favourites"
                        implicitWidth: 34
                        implicitHeight: 34
                        background: Rectangle {
                            radius: width / 2
                            color: star.down ? Theme.tints.pressedOverlay : star.hovered ? Theme.tints.hoverOverlay : "transparent"
                            FocusRing {
                                visible: star.visualFocus
                                controlRadius: parent.radius
                            }
                        }
                        contentItem: Item {
                            RoundedImage {
                                objectName: "starImage"
                                anchors.centerIn: parent
                                width: 24
                                height: 24
                                source: AppAssets.url("assets/icons/star.png")
                                tint: root.detailsState.isFavorite ? Theme.tints.favorite : "transparent"
                            }
                        }
                        onClicked: root.cubit._toggleFavorite()
                    },
                    ButtonBase {
                        id: plus
                        objectName: "tradeButton"
                        text: "Add stock trade"
                        implicitWidth: 34
                        implicitHeight: 34
                        background: Rectangle {
                            radius: width / 2
                            color: plus.down ? Theme.tints.pressedOverlay : plus.hovered ? Theme.tints.hoverOverlay : "transparent"
                            FocusRing {
                                visible: plus.visualFocus
                                controlRadius: parent.radius
                            }
                        }
                        contentItem: Image {
                            source: AppAssets.url("assets/icons/plus.png")
                            sourceSize.width: 34
                            sourceSize.height: 34
                            fillMode: Image.PreserveAspectFit
                        }
                        onClicked: root.startStockTrade()
                    }
                ]
            }

            RowLayout {
                objectName: "loadingRow"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 50
                Layout.minimumHeight: page.height - 50
                visible: !root.detailsState.hasCompany
                spacing: Theme.spacing.md
                CircularSpinner {
                    Layout.alignment: Qt.AlignTop
                }
                Text {
                    Layout.alignment: Qt.AlignTop
                    text: "Loading company details"
                    font: Theme.textTheme.bodyLarge.font
                    color: Theme.colorScheme.onSurface
                }
            }

            ColumnLayout {
                objectName: "details"
                Layout.fillWidth: true
                visible: root.detailsState.hasCompany
                spacing: 0

                RowLayout {
                    objectName: "header"
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    Layout.leftMargin: Theme.spacing.xxl
                    Layout.rightMargin: Theme.spacing.xxl
                    spacing: 16

                    Rectangle {
                        objectName: "logoRing"
                        Layout.preferredWidth: 70
                        Layout.preferredHeight: 70
                        Layout.alignment: Qt.AlignTop
                        radius: 35
                        color: Qt.alpha(Theme.colorScheme.onPrimary, 0.1)
                        visible: root.company.logoUrl !== ""
                        RoundedImage {
                            objectName: "logoImage"
                            anchors.fill: parent
                            anchors.margins: 6
                            radius: width / 2
                            source: root.company.logoUrl
                        }
                    }
                    Item {
                        Layout.preferredWidth: 70
                        Layout.preferredHeight: 70
                        visible: root.company.logoUrl === ""
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Text {
                            objectName: "companyName"
                            Layout.fillWidth: true
                            text: root.company.name
                            wrapMode: Text.Wrap
                            font: Theme.textTheme.headlineLarge.font
                            color: Theme.colorScheme.onPrimary
                        }
                        RowLayout {
                            spacing: Theme.spacing.md
                            Text {
                                objectName: "tickerText"
                                text: "$" + root.company.ticker
                                font: Theme.textTheme.bodyLarge.withSize(16).withWeight(400).font
                                color: Theme.colorScheme.onSurface
                            }
                            Text {
                                objectName: "priceText"
                                visible: root.detailsState.underlyingPrice !== ""
                                text: root.detailsState.underlyingPrice
                                font: Theme.textTheme.bodyLarge.withSize(16).withWeight(600).font
                                color: Theme.colorScheme.onSurface
                            }
                        }
                    }
                }

                Text {
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing.lg
                    Layout.leftMargin: Theme.spacing.xxl
                    Layout.rightMargin: Theme.spacing.xxl
                    visible: text !== ""
                    text: root.detailsState.descriptionText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.textTheme.bodyMedium.font
                    color: Theme.colorScheme.onSurface
                }

                ButtonBase {
                    id: toggle
                    objectName: "descriptionToggle"
                    Layout.leftMargin: Theme.spacing.xxl - Theme.spacing.xs
                    Layout.topMargin: Theme.spacing.xs
                    text: root.detailsState.showFullDescription ? "Show less" : "Show more"
                    padding: Theme.spacing.xs
                    background: Rectangle {
                        radius: Theme.radii.sm
                        color: toggle.down ? Theme.tints.pressedOverlay : toggle.hovered ? Theme.tints.hoverOverlay : "transparent"
                        FocusRing {
                            visible: toggle.visualFocus
                            controlRadius: parent.radius
                        }
                    }
                    contentItem: Row {
                        spacing: Theme.spacing.xs
                        GradientText {
                            objectName: "descriptionToggleText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: toggle.text
                            font: Theme.textTheme.bodyMedium.withWeight(600).font
                            colors: Theme.gradientColors(GradientType.Primary)
                            stops: Theme.gradientStops
                        }
                        IconGlyph {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: root.detailsState.showFullDescription ? "\uf077" : "\uf078"
                            size: 11
                            color: Theme.gradientColors(GradientType.Primary)[2]
                        }
                    }
                    onClicked: root.cubit.toggleDescription()
                }

                CompanyDetailsTabChips {
                    objectName: "tabChips"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spacing.lg
                    titles: CompanyDetailsTabs.titles
                    selectedIndex: root.detailsState.currentTab
                    onTabSelected: index => root.selectTab(index)
                }

                Loader {
                    id: tabLoader
                    objectName: "tabLoader"
                    Layout.fillWidth: true
                    Layout.topMargin: 26
                    Layout.leftMargin: Theme.spacing.xxl
                    Layout.rightMargin: Theme.spacing.xxl
                    // Tab views size themselves by their content (the loader's implicit height); the page
                    // scrolls them.
                    sourceComponent: RouteScreens.component(root.tabView)
                }
            }
        }
    }

    // The tab's view gets the company at once and every newer one while its tab stays.
    Binding {
        target: tabLoader.item
        property: "company"
        value: root.company
        when: tabLoader.item !== null
    }

    JournalDialogs {
        id: dialogs
    }
}

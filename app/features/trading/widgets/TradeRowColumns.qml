import QtQml

// Where the columns of a desktop trade row stand, for the rows and the header band above them, so that
// every label sits over its column at any width. A wide row has one column each for points, premium,
// strategy, underlying, strikes (300) and expiration. As the row narrows the strikes column keeps room
// for two leg codes a line: first the strategy and the underlying share a column (one above the other),
// then the points and the premium, and last the picture goes; the leg codes wrap within their column.
QtObject {
    // The row's width.
    property real width: 0

    readonly property real gap: 8
    readonly property real pictureStart: 15
    readonly property real pictureSize: 40
    readonly property real inset: 20
    readonly property real pointsWidth: 70
    readonly property real priceWidth: 70
    readonly property real nameWidth: 140
    readonly property real tickerWidth: 120
    readonly property real expirationWidth: 80
    readonly property real chevronSize: 14
    readonly property real chevronMargin: 12
    readonly property real wideStrikesWidth: 300
    readonly property real narrowStrikesWidth: 150

    readonly property real tailWidth: gap + expirationWidth + inset + gap + chevronSize + chevronMargin
    readonly property real namesWideWidth: nameWidth + gap + tickerWidth + gap
    readonly property real namesStackedWidth: nameWidth + gap
    readonly property real figuresWideWidth: pointsWidth + gap + priceWidth + gap
    readonly property real figuresStackedWidth: pointsWidth + gap
    readonly property real pictureWidth: pictureStart + pictureSize + gap + inset

    readonly property bool stacksNames: width < pictureWidth + figuresWideWidth + namesWideWidth + wideStrikesWidth + tailWidth
    readonly property bool stacksFigures: width < pictureWidth + figuresWideWidth + namesStackedWidth + narrowStrikesWidth + tailWidth
    readonly property bool showsPicture: width >= pictureWidth + figuresStackedWidth + namesStackedWidth + narrowStrikesWidth + tailWidth

    readonly property real figuresX: showsPicture ? pictureWidth : inset
    readonly property real namesX: figuresX + (stacksFigures ? figuresStackedWidth : figuresWideWidth)
    readonly property real strikesX: namesX + (stacksNames ? namesStackedWidth : namesWideWidth)
    readonly property real strikesWidth: stacksNames ? Math.max(pointsWidth, width - strikesX - tailWidth) : wideStrikesWidth
    readonly property real expirationX: strikesX + strikesWidth + gap
    // The underlying's price stands beside the strategy, or under it in the strategy's width.
    readonly property real tickerColumnWidth: stacksNames ? nameWidth : tickerWidth
}

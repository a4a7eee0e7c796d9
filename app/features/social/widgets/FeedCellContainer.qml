import QtQuick
import QtQuick.Layouts
import Orvantis

// The rounded, bordered card of one post; its sections go inside, top to bottom.
Rectangle {
    id: root

    default property alias sections: column.data

    implicitHeight: column.implicitHeight + 2 * Theme.spacing.lg
    radius: Theme.radii.lg
    color: Theme.tints.cardFill
    border.width: 1
    border.color: Theme.tints.border

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing.lg
        spacing: Theme.spacing.md
    }
}

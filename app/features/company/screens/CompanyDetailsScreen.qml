import QtQuick
import Orvantis

// A company's details (not built yet); its ticker comes from the path, its company as page arguments.
PlaceholderScreen {
    screenTitle: "Company Details"

    // The path parameter "ticker".
    property string ticker

    screenArguments: ({ ticker: ticker })
}

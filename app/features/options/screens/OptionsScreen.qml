import QtQuick
import Orvantis

// The options tab: its own holder, loading at once, for the view.
OptionsScreenViewV2 {
    id: root
    objectName: "optionsScreen"

    cubit: OptionsCubit {}

    Component.onCompleted: cubit.initialize()
    Component.onDestruction: cubit.close()
}

#pragma once
// Qt's plugins and the program folder: Qt looks for plugins (platforms/, imageformats/,
// styles/, ...) beside the executable too, so a folder other users may write would let their
// code run in the editor, as a report module of such a folder would.

#include <QString>

namespace tabulon {

/// Call before the application object is made (the platform plugin loads while it is made).
/// When others may write the program folder or a folder in it, Qt gets only the plugin
/// folders of its installation and of QT_PLUGIN_PATH; the result is the Czech warning, empty
/// when the program folder may be used.
QString OmezitZasuvneModuly();

/// Call once the application object exists: the program folder is dropped again should Qt
/// have added it meanwhile. Nothing happens when OmezitZasuvneModuly withheld nothing.
void DokoncitOmezeniZasuvek();

} // namespace tabulon

/*
 * Installs Qt's German translation lazily. Load does the work once through a function-local
 * static. TWatcher, owned by the application object, calls it on the first context-menu event or
 * when accessibility turns active, then unhooks its filter and observer but stays alive until the
 * application is destroyed.
 */
#include "base/qt/QtGermanTexts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Loads Qt's German texts into `translator`; false when the system has no such translation.
bool LoadInto(QTranslator& translator) {
    return translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Waits for the first context menu or screen reader, loads the texts, and retires.
class TWatcher : public QObject, public QAccessible::ActivationObserver {
public:
    // The application is the parent, so the watcher is deleted with it; the QCoreApplication must
    // exist before the watcher is made.
    TWatcher() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        QAccessible::installActivationObserver(this);
    }

    ~TWatcher() override { QAccessible::removeActivationObserver(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) {
            LoadAndRetire();
        }
        // The filter never swallows the event, so the context menu still opens after the texts are
        // loaded.
        return QObject::eventFilter(watched, event);
    }

    void accessibilityActiveChanged(bool active) override {
        if (active) {
            LoadAndRetire();
        }
    }

private:
    void LoadAndRetire() {
        QtGermanTexts::Load();
        QCoreApplication::instance()->removeEventFilter(this);
        QAccessible::removeActivationObserver(this);
    }
};

} // namespace

namespace QtGermanTexts {

bool Load() {
    // The lambda runs only once. After a failed load, the translator is deleted and every later
    // call returns the same false without trying again.
    static const bool loaded = [] {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!LoadInto(*translator)) {
            delete translator;
            return false;
        }
        return QCoreApplication::installTranslator(translator);
    }();
    return loaded;
}

void LoadWhenNeeded() {
    // Not stored anywhere: the application parent owns the watcher, and each call makes another
    // one.
    new TWatcher;
}

void LoadIfReaderListens() {
    // Unlike LoadWhenNeeded, this checks only once and installs nothing that waits.
    if (QAccessible::isActive()) {
        Load();
    }
}

} // namespace QtGermanTexts

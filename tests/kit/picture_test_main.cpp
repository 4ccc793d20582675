// The picture tests run with Qt's SVG image plugin and, where TALLIX_TEST_WITHOUT_SVG is set,
// without it, as on a system that has not installed it (Debian 13 ships it in a package of its
// own). Qt then looks for plugins only in a folder that holds the one platform plugin the tests
// use, never in its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir plugins;
    if (qEnvironmentVariableIsSet("TALLIX_TEST_WITHOUT_SVG")) {
        const QString platform = QStringLiteral("/platforms/libqoffscreen.so");
        if (!plugins.isValid() || !QDir(plugins.path()).mkdir(QStringLiteral("platforms")) ||
            !QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + platform,
                         plugins.path() + platform)) {
            std::fputs("cannot make a folder of plugins without the SVG one\n", stderr);
            return 1;
        }
        // Before the application exists, which would otherwise list Qt's own folder.
        QCoreApplication::setLibraryPaths({plugins.path()});
    }
    return RUN_ALL_TESTS();
}

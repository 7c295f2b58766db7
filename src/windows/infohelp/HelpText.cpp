/*
 * Reads the banner and help texts from the compiled-in Qt resources and splits their bytes into
 * lines. Each read first makes sure the resources are registered. The info text is the banner's
 * lines followed by the help's lines.
 */
#include "HelpText.h"

#include "InfoResources.h"

#include <QFile>

namespace {

// A resource that cannot be opened gives no lines instead of an error, so its part of the text is
// simply empty.
std::vector<AnsiString> ResourceLines(const char* name) {
    InitInfoResources();
    QFile file(QStringLiteral(":/infohelp/help/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return SplitTextLines(std::string_view(bytes.constData(), bytes.size()));
}

} // namespace

// Example: "a\r\nb\n" gives "a" and "b", because after the last LF nothing is left and the loop
// ends. "a\n\nb" gives "a", "" and "b". Empty input gives no lines.
std::vector<AnsiString> SplitTextLines(std::string_view bytes) {
    std::vector<AnsiString> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        // Without a further LF, the remaining bytes were the last line.
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<AnsiString> BannerLines() {
    return ResourceLines("banner.txt");
}

std::vector<AnsiString> HelpTextLines() {
    return ResourceLines("hilfe.txt");
}

std::vector<AnsiString> InfoTextLines() {
    std::vector<AnsiString> lines = BannerLines();
    const std::vector<AnsiString> help = HelpTextLines();
    lines.insert(lines.end(), help.begin(), help.end());
    return lines;
}

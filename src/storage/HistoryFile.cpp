/*
 * Splits a stream into lines and joins lines into CR LF text for the history and log files.
 * ReadTextLines takes bytes straight from the stream buffer, so it consumes nothing beyond the
 * last line it returns. SelectHistoryItems keeps only whole pairs within the load limit.
 */
#include "HistoryFile.h"

#include <algorithm>

std::vector<AnsiString> ReadTextLines(std::istream& in, std::size_t maxLines,
                                      std::size_t maxLineLength) {
    std::vector<AnsiString> lines;
    AnsiString line;
    bool open = false; // characters seen since the last line end
    std::streambuf* buffer = in.rdbuf();
    while (lines.size() < maxLines) {
        // This is checked before the next byte is read, so a line is cut once it holds
        // maxLineLength + 1 characters, and nothing after it is read.
        if (line.size() > maxLineLength) {
            line.resize(maxLineLength);
            lines.push_back(std::move(line));
            break;
        }
        const int next = buffer->sbumpc();
        if (next == std::char_traits<char>::eof()) {
            if (open) {
                lines.push_back(std::move(line));
            }
            break;
        }
        if (next == '\r' || next == '\n') {
            // A CR followed by LF counts as one line end; the LF is consumed here so it opens no
            // empty line.
            if (next == '\r' && buffer->sgetc() == '\n') {
                buffer->sbumpc();
            }
            lines.push_back(std::move(line));
            line.clear();
            open = false;
        } else {
            line += static_cast<char>(next);
            open = true;
        }
    }
    return lines;
}

std::vector<AnsiString> SelectHistoryItems(std::vector<AnsiString> lines) {
    // For 7 lines: min(7, 12) = 7, halved to 3 and doubled to 6. For 20 lines the result is 12.
    const std::size_t pairedLines = std::min(lines.size(), kHistoryLinesLoaded) / 2 * 2;
    lines.resize(pairedLines);
    return lines;
}

std::string EncodeTextLines(const std::vector<AnsiString>& lines) {
    std::size_t length = 0;
    for (const AnsiString& line : lines) {
        // The 2 counts the CR LF after each line, so `text` is reserved once at its final length.
        length += line.size() + 2;
    }
    std::string text;
    text.reserve(length);
    for (const AnsiString& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string EncodeHistory(const TLineStack& items) {
    return items.Joined("\r\n");
}

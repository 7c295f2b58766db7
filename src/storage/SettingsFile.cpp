/*
 * Writes and reads the settings file as the identification string followed by one tagged value per
 * entry of kSettingsFields, in that array's order. WriteField and ReadField choose the writer or
 * reader call from the member-pointer type the variant holds. ReadSettings skips the
 * identification without checking it, then counts each value read, so a short or mistyped file
 * tells how far it got.
 */
#include "SettingsFile.h"

#include "ValueCodec.h"

#include <type_traits>

namespace {

void WriteField(TValueWriter& writer, const TSettingsValues& values, const TSettingsField& field) {
    std::visit(
        [&](auto member) {
            const auto& value = values.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                writer.WriteBoolean(value);
            } else if constexpr (std::is_same_v<T, TColor>) {
                // Colours go out as 32-bit integers, so negative system colours survive the round
                // trip.
                writer.WriteInteger(static_cast<std::int32_t>(value));
            } else if constexpr (std::is_same_v<T, Extended>) {
                writer.WriteFloat(value);
            } else if constexpr (std::is_same_v<T, AnsiString>) {
                writer.WriteString(value);
            } else {
                // The only type left is std::int32_t.
                writer.WriteInteger(value);
            }
        },
        field);
}

bool ReadField(TValueReader& reader, TSettingsValues& values, const TSettingsField& field) {
    return std::visit(
        [&](auto member) {
            auto& value = values.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>) {
                return reader.ReadBoolean(value);
            } else if constexpr (std::is_same_v<T, TColor>) {
                std::int32_t number = 0;
                // Reading into a local keeps the field's old value when the integer fails.
                if (!reader.ReadInteger(number)) {
                    return false;
                }
                value = static_cast<TColor>(number);
                return true;
            } else if constexpr (std::is_same_v<T, Extended>) {
                return reader.ReadFloat(value);
            } else if constexpr (std::is_same_v<T, AnsiString>) {
                return reader.ReadString(value);
            } else {
                return reader.ReadInteger(value);
            }
        },
        field);
}

} // namespace

std::string EncodeSettings(const TSettingsValues& values) {
    TValueWriter writer;
    writer.WriteString(kSettingsIdentification);
    for (const TSettingsField& field : kSettingsFields) {
        WriteField(writer, values, field);
    }
    return writer.Bytes();
}

TSettingsRead ReadSettings(std::istream& in) {
    TSettingsRead result;
    TValueReader reader(in);
    // Without the identification, ValuesRead stays 0 and every value keeps its first-start value.
    if (!reader.SkipString()) {
        return result;
    }
    // The identification counts as value 1, so reading all 18 fields gives 19, which Complete()
    // requires.
    result.ValuesRead = 1;
    for (const TSettingsField& field : kSettingsFields) {
        if (!ReadField(reader, result.Values, field)) {
            // For example, a failure on Width, the 4th value, leaves ValuesRead at 3; later values
            // are not tried.
            break;
        }
        ++result.ValuesRead;
    }
    return result;
}

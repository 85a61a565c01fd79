#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// String arrays in the encrypted preferences. An array is packed into one text: the Base64 text
// of a header (the array kind, then one byte per entry holding its length in UTF-16 code units),
// a "|", then the entries joined with nothing between them. Base64 never contains "|", so the
// first "|" always ends the header and entries may contain "|". The packed text is stored
// through SecurePrefs.
class SecurePrefsX {
  public:
    // Kind byte at the head of a packed array; only String is used.
    enum class ArrayType : uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };

    // Packs and stores the array; false (with a log line, nothing stored) for an empty array or
    // an entry of 256 or more characters.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    // The array under the key; empty when absent, and empty with a log line when the stored
    // text is not a well-formed string array.
    static std::vector<std::string> GetStringArray(std::string_view key);
    // The array under the key when it exists, otherwise defaultSize copies of defaultValue.
    static std::vector<std::string> GetStringArray(std::string_view key,
                                                   std::string_view defaultValue,
                                                   size_t defaultSize);
};

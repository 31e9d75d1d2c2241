// Rich text as a Text shows it: the strings table, and the names and texts that come from the
// content server, pass through the markup reader. Broken markup must read as plain text, and
// every character's link must name one of the links.

#include "engine/ui/text_markup.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = fuzz::Text(data, size);
    std::u32string plain = engine::DecodeUtf8(text);
    engine::MarkedText asIs = engine::ParseMarkup(text, false);
    FUZZ_CHECK(asIs.characters.size() == plain.size());
    FUZZ_CHECK(asIs.links.empty());

    engine::MarkedText rich = engine::ParseMarkup(text, true);
    FUZZ_CHECK(rich.characters.size() <= plain.size());
    for (const engine::StyledCharacter& character : rich.characters) {
        FUZZ_CHECK(character.link >= -1 && character.link < static_cast<int>(rich.links.size()));
        if (character.size) FUZZ_CHECK(*character.size == *character.size);
    }
    return 0;
}

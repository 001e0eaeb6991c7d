/*
 * Cuts out of one font the characters that another already has, and returns the rest as the bytes
 * of a font file. The characters to keep are worked out as a set, from which HarfBuzz's subsetter
 * builds a new face.
 */
#include "text/FontCut.h"

#include <hb-subset.h>

#include "support/BakeError.h"
#include "support/Owned.h"

namespace bake {
namespace {

using Face = Owned<hb_face_t, hb_face_destroy>;
using Characters = Owned<hb_set_t, hb_set_destroy>;

Face firstFaceOf(const fs::path& file) {
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file_or_fail(file.c_str()));
    if (!bytes) throw BakeError(file, "cannot be read");
    // The face holds its own reference to the blob, so `bytes` may release its one on return.
    return Face(hb_face_create(bytes.get(), 0));
}

Characters charactersOf(hb_face_t* face) {
    Characters characters(hb_set_create());
    hb_face_collect_unicodes(face, characters.get());
    return characters;
}

}  // namespace

std::string fontAfter(const fs::path& earlier, const fs::path& file) {
    const Face face = firstFaceOf(file);
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!input) throw BakeError(file, "cannot be cut");
    // This set belongs to `input`: it is filled in place and must not be destroyed here.
    hb_set_t* kept = hb_subset_input_unicode_set(input.get());
    hb_set_union(kept, charactersOf(face.get()).get());
    // With A and B in `file` and A in `earlier`, only B stays.
    hb_set_subtract(kept, charactersOf(firstFaceOf(earlier).get()).get());
    // A space is drawn by the file that drew the character before it.
    hb_set_add(kept, U' ');
    // Kerning, ligatures and the other layout tables keep what still draws.
    const Face cut(hb_subset_or_fail(face.get(), input.get()));
    if (!cut) throw BakeError(file, "cannot be cut");
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_face_reference_blob(cut.get()));
    unsigned size = 0;
    const char* data = hb_blob_get_data(bytes.get(), &size);
    return {data, size};
}

}  // namespace bake

// Writing a whole file so that readers see either the old file or the new one, never a part.
//
// Contract of WriteFileAtomic (see platform/unix/atomicfile.cpp):
// - path names the target; a symbolic link (also a chain of them) is followed to the file it
//   names, so the link stays a link and its target gets the new bytes.
// - The bytes go into a new temporary file of a unique name in the target's folder, created
//   exclusively (never through an existing name or link), written whole, flushed to the disk
//   (fsync), given the old file's permission bits (a new file: 0666 less the umask), and then
//   renamed over the target. Files of other names in the folder are never touched.
// - On any failure the temporary file is removed, the old file stays as it was and the result
//   is false. An existing target that is not a regular file (a folder, a device) is refused.
// - Where the folder cannot take a new file (no write permission) but the existing target is
//   writable, the bytes are written into the target in place, truncated to their size and
//   flushed; that write is not atomic.
// - True when the whole file is in place.
#pragma once

#include <cstddef>

#include "DaxExport.h"

DAX_API bool WriteFileAtomic(const char* path, const void* data, size_t size);

// Test seam: while set, the final rename fails as if the folder refused it.
DAX_API void AtomicFileFailRenameForTests(bool fail);

/*
 * Converts pictures between packed 32-bit pixels and two formats: JPEG through libjpeg, in memory
 * both ways, and PNG through a cairo surface, straight to a file. JPEG has no alpha, so encoding
 * drops it and decoding marks every pixel opaque. Decoding swaps libjpeg's fatal error handler for
 * one that jumps back into DecodeJpeg, which then answers an empty image.
 */
#include "picture_codec.h"

#include <csetjmp>
#include <cstdio>

#include <cairo.h>
#include <jpeglib.h>

namespace backend {
namespace {

// The manager must stay the first member: libjpeg passes back a pointer to it alone, which
// OnJpegError casts to the whole trap.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg does not expect this handler to return, hence the jump.
void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

}  // namespace

Bytes EncodeJpeg(const Image& image, int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates and grows the memory itself. The pointer and
    // size are final only after jpeg_finish_compress, and freeing the buffer is left to us.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = image.width;
    info.image_height = image.height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set first, and resets the sampling factors, so the override
    // below has to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Full-resolution colour: with halved chroma a change would bleed into 16-pixel blocks and
    // a recoloured object would smear past its square.
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    while (info.next_scanline < info.image_height) {
        int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < image.width; ++x) {
            uint32_t p = image.At(x, y);
            row[x * 3] = (p >> 16) & 0xff;
            row[x * 3 + 1] = (p >> 8) & 0xff;
            row[x * 3 + 2] = p & 0xff;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

Image DecodeJpeg(const Bytes& bytes) {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = OnJpegError;
    Image image;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return Image();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Goes after the header, which picks a default, and before the start, which settles the output
    // size read below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    std::vector<unsigned char> row(static_cast<size_t>(image.width) * 3);
    while (info.output_scanline < info.output_height) {
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (int x = 0; x < image.width; ++x) {
            image.pixels[static_cast<size_t>(y) * image.width + x] =
                0xff000000u | (uint32_t{row[x * 3]} << 16) | (uint32_t{row[x * 3 + 1]} << 8) |
                row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

bool WritePng(const Image& image, const std::string& path) {
    // Cairo wants writable memory and does not take it over, so the copy has to outlive the
    // surface.
    Image copy = image;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(copy.pixels.data()), CAIRO_FORMAT_ARGB32, copy.width,
        copy.height, copy.width * 4);
    // A surface that could not be created carries its error to this call, so that case answers
    // false as well.
    bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace backend

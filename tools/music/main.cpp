// Renders a score (tools/music/score.h) into an OGG Vorbis file, at build time.
//   zorbo_music SCORE OUT.ogg [reverse|upsidedown]
// reverse: the rendered loop played backwards; upsidedown: the melodies inverted.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/music/score.h"

namespace {

constexpr int kRate = 44100;

// The body is attempted only once the whole header is out, and a short write of either part counts
// as failure.
bool write_page(std::FILE* f, const ogg_page& pg) {
  return std::fwrite(pg.header, 1, static_cast<size_t>(pg.header_len), f) == static_cast<size_t>(pg.header_len) &&
         std::fwrite(pg.body, 1, static_cast<size_t>(pg.body_len), f) == static_cast<size_t>(pg.body_len);
}

// Interleaved stereo into an OGG Vorbis file.
bool encode(const std::vector<float>& pcm, const std::string& path, const std::string& title) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, kRate, 0.2f) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x5a0b0);  // a fixed serial: the same score gives the same file
  ogg_packet h, hc, hcode;
  // Vorbis needs its three header packets (identification, comment, codebooks) in this order at
  // the head of the stream. Flushing after them closes their last page, so that the audio starts
  // on a page of its own.
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  ogg_page pg;
  // Once a write fails, `ok` stays false and the short-circuit skips later writes, while the
  // encoder still runs on to its end-of-stream page so the cleanup below is reached.
  bool ok = true;
  while (ogg_stream_flush(&os, &pg)) ok = ok && write_page(f, pg);
  size_t frames = pcm.size() / 2, done = 0;
  bool eos = false;
  while (!eos) {
    // The audio goes in blocks of up to 4096 frames: 10000 frames go in as 4096, 4096 and 1808.
    // The next round gets n == 0, and a count of zero tells the encoder that the input has ended.
    // It then marks its last packet, which sets `eos` through the page carrying it; without that
    // call the loop would not end.
    size_t n = std::min<size_t>(4096, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) {
        buf[0][i] = pcm[2 * (done + i)];
        buf[1][i] = pcm[2 * (done + i) + 1];
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &pg)) {
          ok = ok && write_page(f, pg);
          if (ogg_page_eos(&pg)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // fclose comes first in the condition so that the file is closed even after a failed write, and
  // an error in flushing the last buffered bytes also counts.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s SCORE OUT.ogg [reverse|upsidedown]\n", argv[0]);
    return 2;
  }
  std::string mode = argc == 4 ? argv[3] : "";
  if (!mode.empty() && mode != "reverse" && mode != "upsidedown") {
    std::fprintf(stderr, "unknown variant '%s'\n", mode.c_str());
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  music::Score score;
  std::string err;
  if (!music::parse_score(ss.str(), score, err)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], err.c_str());
    return 1;
  }
  // The inversion changes note keys, so it has to happen before rendering; the reversal works on
  // finished samples and comes after it.
  if (mode == "upsidedown") music::invert(score);
  std::vector<float> pcm = music::render(score, kRate);
  if (mode == "reverse") {
    // Frame order reversed, the two sides kept.
    size_t n = pcm.size() / 2;
    for (size_t i = 0; i < n / 2; ++i) {
      std::swap(pcm[2 * i], pcm[2 * (n - 1 - i)]);
      std::swap(pcm[2 * i + 1], pcm[2 * (n - 1 - i) + 1]);
    }
  }
  std::string out = argv[2];
  // The file is built beside its target and renamed only when complete, so a failed run does not
  // leave half a file under the final name.
  std::string tmp = out + ".tmp";
  std::string title = out.substr(out.find_last_of('/') + 1);
  if (!encode(pcm, tmp, title) || std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::remove(tmp.c_str());
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}

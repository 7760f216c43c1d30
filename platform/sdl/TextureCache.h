// Textures made on demand and kept while they are drawn, and a little longer:
// of those left out of the latest frame, the least recently drawn go once
// together they take more than the cache's spare room.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace nagitama {

template <class Key>
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  explicit TextureCache(std::size_t spareBytes) : spareBytes_(spareBytes) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache() {
    for (auto& [key, slot] : slots_) SDL_DestroyTexture(slot.entry.texture);
  }

  // The entry of `key`, made by `make` when there is none, drawn in this frame.
  template <class Make>
  const Entry& Use(const Key& key, Make make) {
    auto [it, made] = slots_.try_emplace(key);
    if (made) it->second.entry = make();
    it->second.lastFrame = frame_;
    return it->second.entry;
  }

  // Ends the frame. A texture drawn in it is never let go, so a frame that
  // still refers to its textures stays valid until the next one ends.
  void EndFrame() {
    std::size_t idleBytes = 0;
    for (const auto& [key, slot] : slots_) {
      if (slot.lastFrame != frame_) idleBytes += BytesOf(slot.entry);
    }
    if (idleBytes > spareBytes_) LetGo(idleBytes);
    ++frame_;
  }

 private:
  struct Slot {
    Entry entry;
    std::uint64_t lastFrame = 0;
  };
  using Slots = std::map<Key, Slot>;

  // Lets the least recently drawn of the textures out of this frame go
  // until the rest fit into the spare room.
  void LetGo(std::size_t idleBytes) {
    std::vector<typename Slots::iterator> idle;
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if (it->second.lastFrame != frame_) idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : idle) {
      if (idleBytes <= spareBytes_) break;
      idleBytes -= BytesOf(it->second.entry);
      SDL_DestroyTexture(it->second.entry.texture);
      slots_.erase(it);
    }
  }

  // The renderer keeps four bytes a pixel.
  static std::size_t BytesOf(const Entry& e) { return static_cast<std::size_t>(e.width) * e.height * 4; }

  Slots slots_;
  std::uint64_t frame_ = 0;
  std::size_t spareBytes_;
};

}  // namespace nagitama

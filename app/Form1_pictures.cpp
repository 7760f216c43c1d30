// The picture stores: hidden images whose pictures the visible controls copy.
#include <initializer_list>

#include "app/Form1.h"

namespace nagitama {

// Controls keep the address of the returned picture, so pictures_ must never move its elements
// when it grows.
const Picture& Form1::NewPicture(std::string name, int width, int height) {
  return pictures_.emplace_back(Picture{std::move(name), width, height});
}

namespace {

// The index list only refers to its numbers, which live as long as the table in
// CreatePictureStores. An entry must not be kept beyond that function.
struct StoreArray {
  ControlArray<Image>& store;
  const char* name;
  std::initializer_list<int> indexes;
  int width, height;
};

struct SingleStore {
  Image& store;
  int width, height;
};

}  // namespace

// Fills the stores before other controls copy from them. Indexes are listed one by one because
// they may have gaps: Image48 has no 4.
void Form1::CreatePictureStores() {
  const StoreArray arrays[] = {
      {Image2, "Image2", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 43, 58},
      {Image22, "Image22", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 35, 47},
      {Image34, "Image34", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 17, 25},
      {Image39, "Image39", {0, 1, 2, 3, 4}, 49, 25},
      {Image28, "Image28", {0, 1}, 27, 13},
      {Image29, "Image29", {0, 1, 2, 3, 4, 5, 6, 7}, 27, 13},
      {Image18, "Image18", {0, 1}, 43, 21},
      {Image26, "Image26", {0, 1, 2, 3, 4, 5}, 39, 20},
      {Image48, "Image48", {0, 1, 2, 3, 5}, 45, 26},
      {Image54, "Image54", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 140, 21},
  };
  for (const StoreArray& a : arrays) {
    for (int index : a.indexes) {
      // The control and its picture are named differently: index 14 of Image34 gives the control
      // "Image34(14)" and the picture "Image34_14".
      const std::string name = a.name, number = std::to_string(index);
      Image& image = a.store.Add(index, std::make_unique<Image>(name + "(" + number + ")"));
      image.picture = &NewPicture(name + "_" + number, a.width, a.height);
      image.visible = false;
    }
  }
  const SingleStore singles[] = {
      {Image3, 43, 58},  {Image30, 27, 13}, {Image31, 27, 13}, {Image7, 25, 22},  {Image9, 39, 21},  {Image10, 39, 21},
      {Image42, 39, 24}, {Image43, 25, 22}, {Image44, 43, 21}, {Image45, 25, 22}, {Image46, 25, 22}, {Image47, 25, 22},
  };
  // A single store lends its own control name to its picture. Like the arrays, it is hidden and
  // joins no parent here.
  for (const SingleStore& s : singles) {
    s.store.picture = &NewPicture(s.store.name, s.width, s.height);
    s.store.visible = false;
  }
}

}  // namespace nagitama

#include "state/star_labels.h"

std::string StarLabelArray[StarLabelCapacity + 1];
int32_t StarLabelCount = 0;

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include <Eigen/Core>

// Argument checks of the multibody functions: misuse throws, naming the values.
namespace Tumbra::Multibody::Checks {

inline void size(const char* what, Eigen::Index size, Eigen::Index expected) {
    if (size != expected)
        throw std::invalid_argument(std::string("Multibody: ") + what + " has " +
                                    std::to_string(size) + " entries, the model " +
                                    std::to_string(expected));
}

inline void matrixSize(const char* what, Eigen::Index rows, Eigen::Index cols,
                       Eigen::Index expectedRows, Eigen::Index expectedCols) {
    if (rows != expectedRows || cols != expectedCols)
        throw std::invalid_argument(std::string("Multibody: ") + what + " is " +
                                    std::to_string(rows) + " x " + std::to_string(cols) +
                                    ", the model needs " + std::to_string(expectedRows) + " x " +
                                    std::to_string(expectedCols));
}

/// The link index as a vector index; throws std::out_of_range beyond the model.
inline std::size_t link(int link, int linkCount) {
    if (link < 0 || link >= linkCount)
        throw std::out_of_range("Multibody: link " + std::to_string(link) + " of " +
                                std::to_string(linkCount));
    return static_cast<std::size_t>(link);
}

/// Throws std::invalid_argument when the data was made for another model.
template <typename Model, typename Data>
void belongs(const Model& model, const Data& data) {
    if (static_cast<int>(data.position.size()) != model.linkCount() ||
        data.motionSubspace.cols() != model.velocityCount())
        throw std::invalid_argument(
            "Multibody: the data of " + std::to_string(data.position.size()) +
            " links was made for another model of " + std::to_string(model.linkCount()));
}

}  // namespace Tumbra::Multibody::Checks

#pragma once

#include <cstdlib>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "wbc/qp/problem.h"

namespace Tumbra::Qp {
inline void PrintTo(Status status, std::ostream* out) {
    *out << statusName(status);
}
}  // namespace Tumbra::Qp

// Problems of the QP solver's tests in the solver's own form.
namespace QpTest {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using RowMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

struct Qp {
    std::string kind;
    RowMatrix h, a;
    Eigen::VectorXd g, lb, ub, lbA, ubA;
    Eigen::VectorXd x;       ///< the reference solution, where known
    double objective = 0.0;  ///< at x

    int variables() const { return static_cast<int>(g.size()); }
    int constraints() const { return static_cast<int>(a.rows()); }

    /// init on a new problem object of this size.
    Tumbra::Qp::Status solve(Tumbra::Qp::Problem& problem, int maxIterations = 1000) const {
        return problem.init(h.data(), g.data(), a.data(), lb.data(), ub.data(), lbA.data(),
                            ubA.data(), maxIterations);
    }
};

/// Reads the problems written by cvxopt_reference.py.
inline std::vector<Qp> readProblems(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    const auto number = [&in]() {
        std::string word;
        in >> word;
        return std::strtod(word.c_str(), nullptr);
    };
    const auto vector = [&number](Eigen::Index size) {
        Eigen::VectorXd v(size);
        for (Eigen::Index i = 0; i < size; ++i) v[i] = number();
        return v;
    };
    const auto matrix = [&number](Eigen::Index rows, Eigen::Index cols) {
        RowMatrix m(rows, cols);
        for (Eigen::Index i = 0; i < rows * cols; ++i) m.data()[i] = number();
        return m;
    };
    std::vector<Qp> problems;
    std::string word;
    while (in >> word) {
        if (word != "problem") throw std::runtime_error("unexpected '" + word + "' in " + path);
        int n = 0, m = 0;
        Qp qp;
        in >> n >> m >> qp.kind;
        qp.h = matrix(n, n);
        qp.g = vector(n);
        qp.a = matrix(m, n);
        qp.lb = vector(n);
        qp.ub = vector(n);
        qp.lbA = vector(m);
        qp.ubA = vector(m);
        qp.x = vector(n);
        qp.objective = number();
        problems.push_back(std::move(qp));
    }
    return problems;
}

/// A random feasible problem like those of the script, without a reference
/// solution: n variables, m rows of which `equalities` are equalities.
inline Qp randomProblem(std::mt19937_64& random, int n, int m, int equalities) {
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform(0.1, 1.0);
    Qp qp;
    qp.kind = "random";
    const RowMatrix b = RowMatrix::NullaryExpr(n, n, [&] { return normal(random); });
    qp.h = b.transpose() * b / n + 0.1 * RowMatrix::Identity(n, n);
    qp.g = Eigen::VectorXd::NullaryExpr(n, [&] { return 10.0 * normal(random); });
    qp.a = RowMatrix::NullaryExpr(m, n, [&] { return normal(random); });
    const Eigen::VectorXd feasible =
        Eigen::VectorXd::NullaryExpr(n, [&] { return normal(random); });
    qp.lb = feasible - Eigen::VectorXd::NullaryExpr(n, [&] { return uniform(random); });
    qp.ub = feasible + Eigen::VectorXd::NullaryExpr(n, [&] { return uniform(random); });
    const Eigen::VectorXd values = qp.a * feasible;
    qp.lbA = values - Eigen::VectorXd::NullaryExpr(m, [&] { return uniform(random); });
    qp.ubA = values + Eigen::VectorXd::NullaryExpr(m, [&] { return uniform(random); });
    qp.lbA.head(equalities) = qp.ubA.head(equalities) = values.head(equalities);
    return qp;
}

}  // namespace QpTest

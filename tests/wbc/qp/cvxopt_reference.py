"""Random feasible QPs with their solutions by CVXOPT, for the QP solver's tests.

usage: cvxopt_reference.py OUTPUT COUNT SEED

Each problem is written in the solver's own form,

    minimise 1/2 x'Hx + g'x  subject to  lb <= x <= ub,  lbA <= Ax <= ubA,

as lines of numbers (row-major, 'inf' for no bound):
    problem NV NC KIND
    H, g, A, lb, ub, lbA, ubA, x, objective
A problem CVXOPT does not solve to optimality is replaced by another.
"""

import random
import sys

from cvxopt import matrix, solvers

INF = float("inf")


def gaussian_matrix(rng, rows, cols):
    return matrix([[rng.gauss(0.0, 1.0) for _ in range(rows)] for _ in range(cols)], (rows, cols))


def hessian(rng, n, kind):
    """Positive definite, or positive semidefinite plus a small ridge (as
    whole-body control builds it), or singular where equalities fix the rest."""
    if kind == "definite":
        b = gaussian_matrix(rng, n, n)
        h = b.T * b / n
        for i in range(n):
            h[i, i] += 0.1
        return h
    if kind == "ridge":
        b = gaussian_matrix(rng, max(1, n // 3), n)
        h = b.T * b
        for i in range(n):
            h[i, i] += 1e-4
        return h
    # singular: no curvature in the last few variables
    b = gaussian_matrix(rng, n, n - 3)
    h = matrix(0.0, (n, n))
    h[: n - 3, : n - 3] = b.T * b / n
    for i in range(n - 3):
        h[i, i] += 0.1
    return h


def generate(rng, kind):
    n = rng.randint(10, 80)
    equalities = rng.randint(3 if kind == "singular" else 0, max(3, n // 4))
    inequalities = rng.randint(0, 2 * n)
    m = equalities + inequalities
    h = hessian(rng, n, kind)
    g = [rng.gauss(0.0, 10.0) for _ in range(n)]
    a = gaussian_matrix(rng, m, n) if m else matrix(0.0, (0, n))
    feasible = [rng.gauss(0.0, 1.0) for _ in range(n)]
    lb, ub = [], []
    for i in range(n):
        side = rng.random()
        lb.append(feasible[i] - rng.uniform(0.1, 1.0) if side < 0.7 else -INF)
        ub.append(feasible[i] + rng.uniform(0.1, 1.0) if side > 0.3 else INF)
    if kind == "definite" and n > 20:
        lb[0] = ub[0] = feasible[0]  # a fixed variable
    lba, uba = [], []
    for r in range(m):
        value = sum(a[r, j] * feasible[j] for j in range(n))
        if r < equalities:
            lba.append(value)
            uba.append(value)
            continue
        side = rng.random()
        lba.append(value - rng.uniform(0.0, 2.0) if side < 0.6 else -INF)
        uba.append(value + rng.uniform(0.0, 2.0) if side > 0.4 else INF)
    return n, m, h, g, a, lb, ub, lba, uba


def solve(n, m, h, g, a, lb, ub, lba, uba):
    """As CVXOPT's Gx <= h, Ax = b."""
    g_rows, h_values, a_rows, b_values = [], [], [], []

    def unit(i):
        return [1.0 if j == i else 0.0 for j in range(n)]

    def row(r):
        return [a[r, j] for j in range(n)]

    for normal, lower, upper in [(unit(i), lb[i], ub[i]) for i in range(n)] + [
        (row(r), lba[r], uba[r]) for r in range(m)
    ]:
        if lower == upper:
            a_rows.append(normal)
            b_values.append(lower)
            continue
        if upper < INF:
            g_rows.append(normal)
            h_values.append(upper)
        if lower > -INF:
            g_rows.append([-v for v in normal])
            h_values.append(-lower)
    solvers.options.update(show_progress=False, abstol=1e-10, reltol=1e-10, feastol=1e-10,
                           maxiters=200)
    as_matrix = lambda rows: matrix([list(c) for c in zip(*rows)], (len(rows), n))
    args = [h, matrix(g)]
    args += [as_matrix(g_rows), matrix(h_values)] if g_rows else [None, None]
    args += [as_matrix(a_rows), matrix(b_values)] if a_rows else []
    result = solvers.qp(*args)
    if result["status"] != "optimal":
        return None
    return list(result["x"]), result["primal objective"]


def line(values):
    return " ".join(repr(float(v)) for v in values) + "\n"


def main():
    output, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    kinds = ["definite", "definite", "ridge", "singular"]
    with open(output, "w") as out:
        written = 0
        while written < count:
            kind = kinds[written % len(kinds)]
            n, m, h, g, a, lb, ub, lba, uba = generate(rng, kind)
            solution = solve(n, m, h, g, a, lb, ub, lba, uba)
            if solution is None:
                continue
            x, objective = solution
            out.write("problem %d %d %s\n" % (n, m, kind))
            out.write(line(h[i, j] for i in range(n) for j in range(n)))
            out.write(line(g))
            out.write(line(a[r, j] for r in range(m) for j in range(n)))
            for values in (lb, ub, lba, uba, x, [objective]):
                out.write(line(values))
            written += 1


if __name__ == "__main__":
    main()

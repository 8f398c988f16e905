#include "widgets/graph_layout/graph.h"

#include "widgets/graph_layout/list_util.h"

namespace Tumbra::drag {

void graph::add_edge(int u, int v) {
    out_edges[u].push_back(v);
    in_edges[v].push_back(u);
}

void graph::remove_edge(int u, int v) {
    detail::erase_first(out_edges[u], v);
    detail::erase_first(in_edges[v], u);
}

}  // namespace Tumbra::drag

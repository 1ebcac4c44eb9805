#pragma once
// "IconSheet": the first sixty element icons of the catalogue on their card backgrounds, so the
// generated art can be seen at a glance (`elements --scene IconSheet`).

namespace content {

constexpr int kIconSheetCount = 60;
constexpr int kIconSheetColumns = 6;

void BuildIconSheetScene();

}  // namespace content

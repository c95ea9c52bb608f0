// Rows that the dispatch tests need: a warehouse, articles, clients, a transport company, clerks
// and warehouse orders with their history.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace morvel::prueba {

// A started company (creation and start-up lists), logistics on, the user "Ana" and a fixed clock.
void preparar_logistica();

int almacen_principal();
void articulo_logistica(const QString& codigo);
void cliente_logistica(const QString& tipo, const QString& codigo, const QString& razon);
// A supplier marked as transport (`transporte` 1) unless `es_transporte` is false.
void transporte_logistica(const QString& codprov, const QString& nombre, const QString& cta_ban = {}, bool es_transporte = true);
// A warehouse clerk (user type 5): key tipo + codigo, login.
void almacenista(const QString& tipo, const QString& codigo, const QString& nombre, const QString& login);
// An exit order of a sales document with one line per (article, quantity) pair.
void pedido(int id, int alm, const QString& tipo_doc, int numero, const QString& cliente_tipo, const QString& cliente,
            const QDate& fecha, const QList<QPair<QString, double>>& lineas, const QString& status = QStringLiteral("PENDIENTE"));
// A history row written directly, with its date.
void historial(int id, int alm, const QString& tipo, const QString& codigo, const QString& status, const QDate& fecha);

int contar_l(const QString& sql, const QVariantList& valores = {});
QVariant valor_l(const QString& sql, const QVariantList& valores = {});

}  // namespace morvel::prueba

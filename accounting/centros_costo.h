// Cost-centre types, cost centres and the accounts linked to them, their imports, the monthly
// budgets of types and centres, and the budget-versus-actual figures and report.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace morvel {

class Conexion;
class Hoja;

struct ItemCodigo {
    int id = 0;
    QString descripcion;
};

// ---- types (tipo_centro_costo)
std::vector<ItemCodigo> listar_tipos_centro_costo(Conexion& c);
// Renames type `id`, or inserts a new one when id is 0; returns its id.
int guardar_tipo_centro_costo(Conexion& c, int id, const QString& descripcion);
void eliminar_tipo_centro_costo(Conexion& c, int id);

// ---- cost centres (centro_costo)
std::vector<ItemCodigo> listar_centros_costo(Conexion& c, int tipo);
// The description of centre `id`; false when there is none.
bool leer_centro_costo(Conexion& c, int id, QString& descripcion);
// Renames centre `codigo` of type `tipo`; when none matches, inserts it (code 0: the highest
// code + 1, or 1). Returns the code; `insertado`, when given, tells whether the centre was
// inserted. A type that does not exist is refused first (CodigoNoValido:
// "El tipo de centro de costo no existe").
int guardar_centro_costo(Conexion& c, int codigo, const QString& descripcion, int tipo, bool* insertado = nullptr);
void eliminar_centro_costo(Conexion& c, int id);

// Kinds of linked account: 1 raw material, 2 labour, 3 factory overhead, 4 operating expense.
enum TipoCuentaCentro { MateriaPrima = 1, ManoObra = 2, CargaFabril = 3, GastosOperativos = 4 };
QStringList nombres_tipos_cuenta_centro();  // "Materia Prima", "Mano de Obra", "Carga Fabril", "Gastos Operativos"

struct CuentaCentro {
    QString codigo;
    QString descripcion;
    int mano_obra = 0, carga_fabril = 0, materia_prima = 0, gasto_op = 0;
    QString texto() const { return codigo + u' ' + descripcion; }
};
// Posting accounts linked (`vinculadas`) or not linked to the centre; with a kind 1-4 only the
// links of that kind count.
std::vector<CuentaCentro> cuentas_centro_costo(Conexion& c, int centro, bool vinculadas, int tipo);
// Links the accounts to the centre under one kind, in one unit of work.
void vincular_cuentas_centro(Conexion& c, int centro, const QStringList& cuentas, int tipo);
void desvincular_cuentas_centro(Conexion& c, int centro, const QStringList& cuentas);
// Sets the kind of the accounts' links in every centre.
void cambiar_tipo_cuentas_centro(Conexion& c, const QStringList& cuentas, int tipo);

// Replaces the centre's links by the lines of the file (code; description; exactly "0" labour,
// exactly "1" raw material, any other text factory overhead), in one unit of work; a file
// without data lines changes nothing. The whole file is checked first: a line
// that does not read (fewer than three fields, a blank line among them, an empty or too long
// code, a code given twice or not in the chart of accounts) or links for a centre that does not
// exist throw ErrorBD naming the line and field, and nothing changes. Returns the lines loaded.
int importar_cuentas_centro(Conexion& c, int centro, const QString& ruta, bool con_titulo);
// Centres with links other than `excluido`, and the links of one centre (with the chart's text).
std::vector<ItemCodigo> centros_con_cuentas(Conexion& c, int excluido);
std::vector<CuentaCentro> vinculos_centro(Conexion& c, int centro);
// Adds the links to the centre with their kinds, one by one: a link the database refuses is
// passed over (an account the centre has keeps its kind). Returns the links added.
int copiar_cuentas_centro(Conexion& c, int centro, const std::vector<CuentaCentro>& vinculos);
// Replaces every cost centre by the lines of the file (code; description; type), in one unit;
// a file without data lines changes nothing. The whole file is checked first (as above:
// whole-number codes not repeated, descriptions within their column, existing types), and the
// centres are not replaced while any has linked accounts: ErrorBD, and nothing changes.
int importar_centros_costo(Conexion& c, const QString& ruta, bool con_titulo);

// ---- monthly budgets (cc_ppto_mes of a type, trab_ppto_mes of a centre)
inline const QString kPresupuestoTipo = QStringLiteral("cc_ppto_mes");
inline const QString kPresupuestoCentro = QStringLiteral("trab_ppto_mes");
struct PresupuestoAnual {
    std::array<double, 12> montos{};
    double total = 0;
};
// The years before the current one found in the table, then the current one.
QStringList periodos_presupuesto(Conexion& c, const QString& tabla);
PresupuestoAnual leer_presupuesto(Conexion& c, const QString& tabla, int linea, int anio);
// Writes the twelve month rows of the year in one unit of work.
void guardar_presupuesto(Conexion& c, const QString& tabla, int linea, int anio, const PresupuestoAnual& p);

// ---- budget versus actual
enum ModoCalculo { Administrativo = 0, Contable = 1 };
double monto_mes_partida(Conexion& c, int anio, int mes, int centro);
double monto_mes_ejecutado(Conexion& c, int anio, int mes, int centro, int modo);
double saldo_mes_ejecutado(Conexion& c, int anio, int mes, int centro, int modo);
struct MontosPartida {
    double monto_partida = 0;
    std::array<double, 12> montos_ejecutados{};
    std::array<double, 12> saldos_ejecutados{};
};
// mes 0: every month (slot k = month k + 1, budget figure of January); else slot 0 alone.
MontosPartida calcular_montos_partida(Conexion& c, int anio, int mes, int centro, int modo);

struct OpcionesPresupuestoCentros {
    int anio = 0;
    int mes = 0;      // 0 = "(Todos)"
    int modo = Administrativo;
    int tipo = 0;     // 0 = every type
    int partida = 0;  // 0 = every centre
    bool inventario = false;
};
// Writes the report into the sheet (heading, one block per type), then locks it.
void generar_reporte_presupuesto(Conexion& c, Hoja& hoja, const OpcionesPresupuestoCentros& o);

}  // namespace morvel

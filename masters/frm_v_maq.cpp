#include "masters/frm_v_maq.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/existencia_fecha.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {
constexpr int kRelleno = Qt::UserRole + 1;  // the padded entry: text, 500 blanks, key

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

bool numerico(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return false;
    bool ok = false;
    v.toString().trimmed().toDouble(&ok);
    return ok;
}

QString unir(const QStringList& partes)
{
    const Sesion& s = sesion();
    return s.dialecto_concat_abre + partes.join(s.dialecto_concat_separador) + s.dialecto_concat_cierra;
}

void agregar(QComboBox* c, const QString& texto, const QString& clave)
{
    c->addItem(texto);
    c->setItemData(c->count() - 1, texto + QString(500, QLatin1Char(' ')) + clave, kRelleno);
}
}  // namespace

QString clave_entrada(const QString& relleno)
{
    return relleno.right(50).trimmed();
}

FrmvMaq::FrmvMaq(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmvMaq"));
    setWindowTitle(QStringLiteral("Maquinarias"));
    cmbMaquina = new QComboBox(this);
    cmbMaquina->setObjectName(QStringLiteral("cmbMaquina"));
    cmbMaquina->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbMaquina->setMinimumContentsLength(30);
    cmdAdd = boton(QStringLiteral("cmdAdd"), QStringLiteral("Aceptar"), this);
    cmdSalir = boton(QStringLiteral("cmdSalir"), QStringLiteral("Salir"), this);
    cmdMaq = boton(QStringLiteral("cmdMaq"), QStringLiteral("Maquinarias"), this);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(cmbMaquina);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdMaq);
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmvMaq::aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdMaq, &QPushButton::clicked, this, [this] {
        const QString maestro = cmdMaq->text() == QLatin1String("Maquinarias") ? QStringLiteral("FrmMaquinaria")
                                : cmdMaq->text() == QLatin1String("Obras")     ? QStringLiteral("FrmObras")
                                                                               : QString();
        if (maestro.isEmpty())
            return;
        if (QWidget* f = formulario(maestro))
            mostrar_formulario_modal(f);
        llenar_lista();
    });

    aplicar_estilo_formulario(this);
    llenar_lista();
}

void FrmvMaq::cargar(const QString& sql, const QVariantList& valores)
{
    cmbMaquina->clear();
    agregar(cmbMaquina, QStringLiteral("(Seleccione)"), QString());
    try {
        Recordset rs;
        rs.abrir(sql, valores);
        for (; !rs.eof(); rs.siguiente())
            agregar(cmbMaquina, a_texto(rs.campo(1)), a_texto(rs.campo(0)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbMaquina->setCurrentIndex(0);
}

void FrmvMaq::asignar(const QString& sql, const QVariantList& valores)
{
    try {
        Recordset rs;
        rs.abrir(sql, valores);
        if (rs.eof())
            return;
        const QString clave = a_texto(rs.campo(0)).trimmed();
        for (int i = 1; i < cmbMaquina->count(); ++i)
            if (clave_entrada(cmbMaquina->itemData(i, kRelleno).toString()) == clave.right(50)) {
                cmbMaquina->setCurrentIndex(i);
                return;
            }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmvMaq::llenar_lista()
{
    const Traspaso& t = traspaso();
    const QVariant actual = t.valor_seleccionado;
    const QString v_ = QString::number(sesion().dialecto_verdadero);
    auto titulo = [this](const QString& c) { setWindowTitle(c); };
    auto boton_maq = [this](const QString& c, bool activo) {
        cmdMaq->setText(c);
        cmdMaq->setEnabled(activo);
    };
    auto fijas = [this](const QStringList& entradas, int actual_indice) {
        cmbMaquina->clear();
        for (const QString& e : entradas)
            agregar(cmbMaquina, e, QString());
        cmbMaquina->setCurrentIndex(actual_indice >= 0 && actual_indice < entradas.size() ? actual_indice : -1);
    };
    const QString trabajadores = QStringLiteral("SELECT id_trabajador, ") +
                                 unir({QStringLiteral("nombre"), QStringLiteral("apellido")}) +
                                 QStringLiteral(" FROM trabajador WHERE ");

    switch (t.lista_seleccion_modo) {
    case -1:
        boton_maq(QStringLiteral("Maquinarias"), true);
        cargar(QStringLiteral("SELECT maq_id, ") + unir({QStringLiteral("maq_cod"), QStringLiteral("maq_des")}) +
               QStringLiteral(" FROM maquinaria ORDER BY maq_cod"));
        if (numerico(actual))
            asignar(QStringLiteral("SELECT maq_id FROM maquinaria WHERE maq_id = ?"), {actual});
        break;
    case 0:
        titulo(QStringLiteral("Centro de Costos"));
        cargar(QStringLiteral("SELECT DISTINCT c.cc_id, c.descripcion FROM centro_costo c INNER JOIN ctroc_ctac x "
                              "ON x.id_cc = c.cc_id"));
        if (numerico(actual))
            asignar(QStringLiteral("SELECT DISTINCT c.cc_id FROM centro_costo c INNER JOIN ctroc_ctac x ON x.id_cc = "
                                   "c.cc_id WHERE c.cc_id = ?"),
                    {actual});
        break;
    case 2: {
        titulo(QStringLiteral("Existencia de Artículos"));
        cmbMaquina->clear();
        const double existencia =
            existencia_articulo_a_fecha(a_texto(t.lista_seleccion_articulo).trimmed(), t.fecha_reporte);
        QString numero = QString::number(existencia, 'g', 15);
        numero.replace(QLatin1Char('.'), QLatin1Char(','));
        agregar(cmbMaquina,
                QStringLiteral("Existencia al ") + t.fecha_reporte.toString(QStringLiteral("dd/MM/yyyy")) +
                    QStringLiteral(" de ") + numero,
                QString());
        cmbMaquina->setCurrentIndex(0);
        cmbMaquina->setEnabled(false);
        break;
    }
    case 4:
        titulo(QStringLiteral("Componentes"));
        cargar(t.sql_texto, t.sql_valores);
        if (numerico(actual))
            asignar(QStringLiteral("SELECT enc_id, enc_obser FROM enccomponente WHERE enc_id = ?"), {actual});
        break;
    case 5:
        titulo(QStringLiteral("Cuentas Bancarias"));
        cargar(QStringLiteral("SELECT codigo, descripcion FROM cuentas_bancarias"));
        asignar(QStringLiteral("SELECT codigo FROM cuentas_bancarias WHERE codigo = ?"), {t.banco_cuenta});
        break;
    case 7:
        titulo(QStringLiteral("Lista de Precios"));
        fijas({QStringLiteral("Precio 1"), QStringLiteral("Precio 2"), QStringLiteral("Precio 3"), QStringLiteral("Precio 4")},
              numerico(actual) ? a_entero(actual) : -1);
        break;
    case 8:
        titulo(QStringLiteral("Forma de Pago"));
        boton_maq(QStringLiteral("Forma de Pago"), false);
        fijas({QStringLiteral("Efectivo"), QStringLiteral("Cheque"), QStringLiteral("Transferencia"), QStringLiteral("Depósito")},
              numerico(actual) ? a_entero(actual) : -1);
        break;
    case 9:
        titulo(QStringLiteral("Obras"));
        boton_maq(QStringLiteral("Obras"), true);
        cargar(QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_ff IS NULL ORDER BY obr_des"));
        break;
    case 10:
        titulo(QStringLiteral("Choferes"));
        boton_maq(QStringLiteral("Choferes"), false);
        cargar(trabajadores + QStringLiteral("chofer = ") + v_ +
               QStringLiteral(" AND (cond_laboral IS NULL OR cond_laboral <> 'Liquidado') ORDER BY id_trabajador"));
        break;
    case 11:
    case 16:
        titulo(QStringLiteral("Vendedores"));
        boton_maq(QStringLiteral("Vendedores"), false);
        cargar(trabajadores + QStringLiteral("vendedor = ") + v_ +
               (t.lista_seleccion_modo == 11 ? QStringLiteral(" AND (cond_laboral IS NULL OR cond_laboral <> 'Liquidado')")
                                             : QString()) +
               QStringLiteral(" ORDER BY id_trabajador"));
        if (!actual.isNull() && actual.isValid())
            asignar(QStringLiteral("SELECT id_trabajador FROM trabajador WHERE id_trabajador = ?"), {actual});
        break;
    case 13:
        fijas({QStringLiteral("(Seleccione Tipo)"), QStringLiteral("Materia Prima"), QStringLiteral("Mano de Obra"),
               QStringLiteral("Carga Fabril"), QStringLiteral("Gastos Operativos")},
              0);
        break;
    case 14:
        titulo(QStringLiteral("Ubicaciones"));
        boton_maq(QStringLiteral("Ubicaciones"), false);
        cargar(QStringLiteral("SELECT id_ubicacion, ") +
                   unir({QStringLiteral("pasillo"), QStringLiteral("estante"), QStringLiteral("repisa"),
                         QStringLiteral("descripcion")}) +
                   QStringLiteral(" FROM ubicacion WHERE id_almacen = ? ORDER BY descripcion"),
               {empresa().empresa_alm_art});
        if (!actual.isNull() && actual.isValid())
            asignar(QStringLiteral("SELECT id_ubicacion FROM ubicacion WHERE id_ubicacion = ?"), {actual});
        break;
    case 15:
        titulo(QStringLiteral("Almacenes"));
        boton_maq(QStringLiteral("Almacenes"), false);
        cargar(QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
        break;
    default:
        cmbMaquina->clear();
        break;
    }
}

void FrmvMaq::aceptar()
{
    Traspaso& t = traspaso();
    const int modo = t.lista_seleccion_modo;
    const int i = cmbMaquina->currentIndex();
    if (modo == 7 || modo == 8 || modo == 13) {
        t.valor_seleccionado = i;
    } else if (i == 0) {
        t.valor_seleccionado = QVariant();
    } else {
        t.valor_seleccionado = i < 0 ? QString() : clave_entrada(cmbMaquina->itemData(i, kRelleno).toString());
    }
    accept();
}

}  // namespace morvel
